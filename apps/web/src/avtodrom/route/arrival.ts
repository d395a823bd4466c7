// The arrival check of pieces that must meet a fixed place of the course.
import { wrapHeading, type Pose } from "../course/geometry.ts";

const POSITION_TOLERANCE = 0.05;
const HEADING_TOLERANCE = 0.01;

const fmt = (p: Pose) => `(${p.x.toFixed(2)}, ${p.y.toFixed(2)})`;

/** Throws when `reached` is not `expected` within 5 cm and 0.01 rad; `place` names where. */
export function checkArrival(place: string, reached: Pose, expected: Pose): void {
  const off =
    Math.hypot(reached.x - expected.x, reached.y - expected.y) > POSITION_TOLERANCE ||
    Math.abs(wrapHeading(reached.heading - expected.heading)) > HEADING_TOLERANCE;
  if (off) throw new Error(`The route reaches ${place} at ${fmt(reached)} instead of ${fmt(expected)}`);
}
