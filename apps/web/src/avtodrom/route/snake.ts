// The snake: a winding lane built from its surveyed centre line, smoothed,
// resampled at even spacing and widened into one polygon.
import { pointsBounds, rect, relativePose, scalePoint, toLocal, type Point, type Pose, type Segment } from "../course/geometry.ts";
import { snakeEast, snakeLeadIn, snakeLeadOut, snakeMiddle, snakeWest } from "../course/data/snakeLines.ts";
import type { PieceShape } from "../course/piece.ts";
import { defaultSpawnBack, snake } from "./params.ts";

export const snakeEntry: Pose = { x: -16.02, y: -36.12, heading: Math.PI / 2 };
export const snakeExit: Pose = { x: -16.8, y: -1.656, heading: 0 };

const mix = (p: Point, q: Point, t: number): Point => ({ x: p.x + (q.x - p.x) * t, y: p.y + (q.y - p.y) * t });

/** One round of corner cutting that keeps both ends in place. */
export function cutCorners(points: readonly Point[]): Point[] {
  const last = points.length - 2;
  const out: Point[] = [points[0]!];
  for (let i = 0; i <= last; i++) {
    const p = points[i]!;
    const q = points[i + 1]!;
    if (i > 0) out.push(mix(p, q, 0.25));
    if (i < last) out.push(mix(p, q, 0.75));
  }
  out.push(points[points.length - 1]!);
  return out;
}

/** Points every `step` metres of arc length; the end point replaces a last sample closer than step / 4. */
export function resample(points: readonly Point[], step: number): Point[] {
  const out: Point[] = [points[0]!];
  let carry = 0;
  for (let i = 1; i < points.length; i++) {
    const a = points[i - 1]!;
    const b = points[i]!;
    const len = Math.hypot(b.x - a.x, b.y - a.y);
    let s = step - carry;
    while (s <= len) {
      out.push(mix(a, b, s / len));
      s += step;
    }
    carry = len - (s - step);
  }
  const end = points[points.length - 1]!;
  const lastSample = out[out.length - 1]!;
  if (Math.hypot(end.x - lastSample.x, end.y - lastSample.y) < step / 4) out[out.length - 1] = end;
  else out.push(end);
  return out;
}

/** Left offsets in order, then right offsets reversed: one closed outline around the track. */
export function offsetOutline(track: readonly Point[], half: number): Point[] {
  const left: Point[] = [];
  const right: Point[] = [];
  for (let i = 0; i < track.length; i++) {
    const a = track[Math.max(0, i - 1)]!;
    const b = track[Math.min(track.length - 1, i + 1)]!;
    const len = Math.hypot(b.x - a.x, b.y - a.y);
    const nx = -(b.y - a.y) / len;
    const ny = (b.x - a.x) / len;
    const p = track[i]!;
    left.push({ x: p.x + nx * half, y: p.y + ny * half });
    right.push({ x: p.x - nx * half, y: p.y - ny * half });
  }
  return [...left, ...right.reverse()];
}

function polylineSegments(points: readonly Point[]): Segment[] {
  return points.slice(1).map((b, i) => ({ a: points[i]!, b }));
}

/** The snake's centre line in course metres. */
export function snakeCentreLine(): Point[] {
  let line = [...snakeLeadIn, ...snakeMiddle, ...snakeLeadOut].map(scalePoint);
  for (let round = 0; round < 3; round++) line = cutCorners(line);
  return resample(line, snake.step);
}

export function snakePiece(): PieceShape {
  const local = (p: Point) => toLocal(snakeEntry, p);
  const track = snakeCentreLine().map(local);
  const outline = offsetOutline(track, snake.halfWidth);
  const b = pointsBounds(outline);
  const lines = [snakeWest, snakeEast].flatMap((l) => polylineSegments(l.map((p) => local(scalePoint(p)))));
  return {
    kind: "snake",
    areas: [{ kind: "poly", points: outline }],
    decoys: [],
    lines,
    signs: [{ id: "1.12.1" }],
    track,
    zone: rect(b.x0, b.y0, b.x1, b.y1),
    spawn: { x: -defaultSpawnBack, y: 0, heading: 0 },
    exit: relativePose(snakeEntry, snakeExit),
  };
}
