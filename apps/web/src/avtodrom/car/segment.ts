import { carOffsets } from "./spec.ts";
import type { Segment } from "../course/geometry.ts";
import { toCarFrame, type CarState } from "./state.ts";

/**
 * True when some part of the segment lies inside the car's box grown by half
 * the margin on every side (parametric clipping of the segment against the box).
 */
export function segmentTouchesCar(car: CarState, segment: Segment, margin: number): boolean {
  const a = toCarFrame(car, segment.a);
  const b = toCarFrame(car, segment.b);
  const l = carOffsets.halfLength + margin / 2;
  const w = carOffsets.halfWidth + margin / 2;
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  let t0 = 0;
  let t1 = 1;
  // Each side as p·t ≤ q: the part of the segment on the inner side of it.
  const sides: ReadonlyArray<readonly [number, number]> = [
    [-dx, a.x + l],
    [dx, l - a.x],
    [-dy, a.y + w],
    [dy, w - a.y],
  ];
  for (const [p, q] of sides) {
    if (p === 0) {
      if (q < 0) return false;
      continue;
    }
    const t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  return t0 <= t1;
}
