// Helpers for the session tests: put the car somewhere on the route and step.
import { toWorld, type Pose } from "../course/geometry.ts";
import { pieceIndex, route } from "../route/route.ts";
import type { ExerciseId } from "../course/piece.ts";
import type { DriveSession } from "./session.ts";
import { stepTime } from "./autopilot.test-driver.ts";

/** Places the rear axle at a pose in a route piece's frame (by index or exercise id), standing. */
export function place(session: DriveSession, piece: number | ExerciseId, local: Pose): void {
  const p = route[typeof piece === "number" ? piece : pieceIndex(piece)]!;
  const at = toWorld(p.origin, local);
  Object.assign(session.car, { x: at.x, y: at.y, heading: p.origin.heading + local.heading, speed: 0, steer: 0 });
}

/** Steps the session for a number of seconds (each step may first adjust the car). */
export function run(session: DriveSession, seconds: number, before: () => void = () => {}): void {
  for (let i = 0; i < Math.round(seconds / stepTime); i++) {
    before();
    session.step(stepTime);
  }
}

export const faultsOf = (s: DriveSession) => s.violations.map((v) => [v.exercise, v.key]);
