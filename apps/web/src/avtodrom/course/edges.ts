// The course edges: where paved ground meets grass, as runs of segments with
// the grass side marked. Made by splitting every edge of the ground's areas
// into short parts, probing both sides of each part, and merging neighbours.
import { groundPiece } from "./course.ts";
import { areaEdges, toWorld, type Point, type Segment } from "./geometry.ts";
import { onPaved, type PavedLookup } from "./paved.ts";
import type { RoutePiece } from "./piece.ts";

export interface CourseEdge {
  readonly a: Point;
  readonly b: Point;
  /** The unpaved side lies to the left of a→b. */
  readonly grassLeft: boolean;
}

const MIN_LENGTH = 0.05;
const PROBE = 0.35;

const round6 = (v: number) => Math.round(v * 1e6) / 1e6;
const lerp = (a: Point, b: Point, t: number): Point => ({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });

/** Axis-aligned segments break at whole metres; others into round(length) equal parts. */
export function splitSegment(s: Segment): Segment[] {
  const dx = s.b.x - s.a.x;
  const dy = s.b.y - s.a.y;
  const len = Math.hypot(dx, dy);
  const ux = dx / len;
  const uy = dy / len;
  const parts: Segment[] = [];
  if (Math.abs(ux) > 0.999 || Math.abs(uy) > 0.999) {
    const alongX = Math.abs(ux) > 0.999;
    const from = round6(alongX ? s.a.x : s.a.y);
    const to = round6(alongX ? s.b.x : s.b.y);
    const dir = to > from ? 1 : -1;
    let prev = s.a;
    let cut = dir > 0 ? Math.floor(from) + 1 : Math.ceil(from) - 1;
    while ((to - cut) * dir >= MIN_LENGTH) {
      const next = lerp(s.a, s.b, (cut - from) / (to - from));
      parts.push({ a: prev, b: next });
      prev = next;
      cut += dir;
    }
    parts.push({ a: prev, b: s.b });
    return parts;
  }
  const n = Math.max(1, Math.round(len));
  for (let i = 0; i < n; i++) parts.push({ a: lerp(s.a, s.b, i / n), b: lerp(s.a, s.b, (i + 1) / n) });
  return parts;
}

/** The boundary between paved and unpaved ground along the edges of the piece's areas and decoys. */
export function buildCourseEdges(piece: RoutePiece, paved: PavedLookup): CourseEdge[] {
  const out: CourseEdge[] = [];
  const used = new Set<string>();
  const origin = piece.origin;
  for (const area of [...piece.areas, ...piece.decoys]) {
    for (const edge of areaEdges(area)) {
      const s = { a: toWorld(origin, edge.a), b: toWorld(origin, edge.b) };
      if (Math.hypot(s.b.x - s.a.x, s.b.y - s.a.y) < MIN_LENGTH) continue;
      let run: { a: Point; b: Point; grassLeft: boolean } | null = null;
      for (const part of splitSegment(s)) {
        const dx = part.b.x - part.a.x;
        const dy = part.b.y - part.a.y;
        const len = Math.hypot(dx, dy);
        const mid = lerp(part.a, part.b, 0.5);
        const key = `${Math.round(mid.x * 10)},${Math.round(mid.y * 10)},${Math.round(Math.abs(dx / len) * 4)}`;
        // A used key ends the run whatever the probes say, so it is tested first.
        if (used.has(key)) {
          run = null;
          continue;
        }
        const nx = -dy / len;
        const ny = dx / len;
        const left = paved({ x: mid.x + nx * PROBE, y: mid.y + ny * PROBE });
        const right = paved({ x: mid.x - nx * PROBE, y: mid.y - ny * PROBE });
        if (left === right) {
          run = null;
          continue;
        }
        used.add(key);
        const grassLeft = !left;
        if (run && run.grassLeft === grassLeft) {
          run.b = part.b;
        } else {
          run = { a: part.a, b: part.b, grassLeft };
          out.push(run);
        }
      }
    }
  }
  return out;
}

export const courseEdges: readonly CourseEdge[] = buildCourseEdges(groundPiece, onPaved);
