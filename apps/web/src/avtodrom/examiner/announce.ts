// The instruction between exercises: what lies ahead (a bend, a junction's
// light, the next exercise), and hints when the car will not move.
import { toLocal } from "../course/geometry.ts";
import type { RoutePiece } from "../course/piece.ts";
import { carCentre, carFront } from "../car/state.ts";
import { crossroadTurns, type CrossroadId } from "../route/params.ts";
import { pieceIndex, route } from "../route/route.ts";
import { exerciseCatalogue } from "./catalogue.ts";
import { isGreen } from "./lights.ts";
import type { DriveSession } from "./session.ts";
import { carSpec } from "../car/spec.ts";

/** Bends without an announcement distance of their own are told this far ahead. */
const defaultTellAt = 25;
/** A crossroad's light is told within this distance of its stop line, and this far across. */
const lightReach = 22;
const pressThrottle = 0.3;
const pressHint = 0.8;
const standing = carSpec.stillSpeed;

/** The side of the bend the car is on or about to reach before the exercise, if any. */
export function turnAhead(session: DriveSession, exercise: RoutePiece): "left" | "right" | null {
  const target = pieceIndex(exercise.exercise!);
  const here = route[session.piece]!;
  if (here.turn && session.piece < target) return here.turn;
  const next = route[session.piece + 1];
  if (next?.turn && session.piece + 1 < target) {
    const front = toLocal(next.origin, carFront(session.car));
    if (front.x > -(next.tellAt ?? defaultTellAt)) return next.turn;
  }
  return null;
}

/** Whether the car is close to a crossroad's stop line. */
export function nearLight(session: DriveSession, exercise: RoutePiece): boolean {
  const junction = exercise.junction;
  if (!junction) return false;
  const front = toLocal(exercise.origin, carFront(session.car));
  const centre = toLocal(exercise.origin, carCentre(session.car));
  return front.x > junction.stop - lightReach && Math.abs(centre.y) < lightReach;
}

/** Chooses the instruction while the exercise ahead is not active. */
export function announce(session: DriveSession, exercise: RoutePiece): void {
  if (session.time < session.holdUntil) return;
  const id = exercise.exercise!;
  const target = pieceIndex(id);
  let bends = 0;
  for (let i = session.piece + 1; i < target; i++) if (route[i]!.turn) bends++;

  if (exercise.kind === "crossroad" && bends === 0 && nearLight(session, exercise)) {
    const turn = crossroadTurns[id as CrossroadId];
    const indicator = session.controls.indicator;
    if (turn !== "straight" && indicator !== turn) session.instruction = turn === "left" ? "signalLeft" : "signalRight";
    else session.instruction = isGreen(session.lightAt(id)) ? "green" : "red";
    return;
  }

  const entry = exerciseCatalogue[id];
  const centre = carCentre(session.car);
  const distance = Math.hypot(centre.x - exercise.origin.x, centre.y - exercise.origin.y);
  const near = distance < entry.announceDistance && bends <= entry.bendsAllowed;
  const turn = turnAhead(session, exercise);
  const winding = exercise.kind === "turns" || exercise.kind === "snake";
  if (turn && !(winding && near && route[session.piece]!.turn)) {
    session.instruction = turn === "left" ? "turnLeft" : "turnRight";
    return;
  }
  if (session.instruction !== entry.announcement) session.instruction = near ? entry.announcement : "follow";
}

/** Step 9 of the session step: hints for a learner pressing the gas of a car that will not move. */
export function explainStanding(session: DriveSession, dt: number): void {
  if (session.finished) return;
  const c = session.controls;
  if (c.throttle > pressThrottle && Math.abs(session.car.speed) < standing) session.pressingFor += dt;
  else session.pressingFor = 0;
  if (session.pressingFor < pressHint) return;
  if (!c.engine) session.instruction = "engine";
  else if (c.handbrake) session.instruction = "handbrakeOff";
  else if (c.gear === "N") session.instruction = "gear1";
}
