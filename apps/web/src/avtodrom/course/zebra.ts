// The lane line that runs through the pedestrian crossing is not painted over
// the stripes: it stops at the stripes' west edge and resumes at the stop line.
import { areaCorners, rect, type Point, type PolyArea } from "./geometry.ts";

interface Crossing {
  readonly south: number;
  readonly north: number;
  readonly stopLine: { readonly x1: number };
  readonly stripesWest: number;
}

const EPS = 1e-6;

/** Index of the short vertical east end of a thin east–west line running through the crossing, or −1. */
function endEdge(points: readonly Point[], c: Crossing): number {
  const n = points.length;
  for (let i = 0; i < n; i++) {
    const p = points[i]!;
    const q = points[(i + 1) % n]!;
    const before = points[(i + n - 1) % n]!;
    const after = points[(i + 2) % n]!;
    const vertical = Math.abs(p.x - q.x) < EPS && Math.abs(p.y - q.y) < 0.4;
    const midY = (p.y + q.y) / 2;
    if (
      vertical &&
      p.x > c.stopLine.x1 &&
      midY > c.south + 1 &&
      midY < c.north - 1 &&
      Math.abs(before.y - p.y) < EPS &&
      Math.abs(after.y - q.y) < EPS &&
      before.x < c.stripesWest &&
      after.x < c.stripesWest
    ) {
      return i;
    }
  }
  return -1;
}

/** Cuts the first such line; the markings list keeps its order, the eastern remainder follows the cut line. */
export function cutLaneLineAtZebra(markings: readonly PolyArea[], c: Crossing): PolyArea[] {
  const out = [...markings];
  for (let m = 0; m < out.length; m++) {
    const line = out[m]!;
    const i = endEdge(line.points, c);
    if (i < 0) continue;
    const n = line.points.length;
    const p = line.points[i]!;
    const q = line.points[(i + 1) % n]!;
    const points = line.points.map((v, k) => (k === i || k === (i + 1) % n ? { x: c.stripesWest, y: v.y } : v));
    const remainder = rect(c.stopLine.x1, Math.min(p.y, q.y), p.x, Math.max(p.y, q.y));
    out.splice(m, 1, { ...line, points }, { kind: "poly", points: areaCorners(remainder) });
    break;
  }
  return out;
}
