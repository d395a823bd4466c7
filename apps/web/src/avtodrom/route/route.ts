// The route of the examination, built once when the module loads, and the
// lookups over it: lane direction, road height, exercise pieces and spawn poses.
import { composePose, segmentDistance, toLocal, toWorld, type Point, type Pose } from "../course/geometry.ts";
import type { ExerciseId, RoutePiece } from "../course/piece.ts";
import { buildRoute } from "./build.ts";
import { deckHeight } from "./estakada.ts";
import { estakada as estakadaParams, exerciseOrder, turns as turnsParams } from "./params.ts";
import { routePlan, startPose } from "./plan.ts";

export const route: readonly RoutePiece[] = buildRoute(routePlan, startPose);

const indexById = new Map<ExerciseId, number>();
route.forEach((piece, i) => {
  if (piece.exercise) indexById.set(piece.exercise, i);
});

export const exercisePieces: readonly RoutePiece[] = exerciseOrder.map((id) => route[indexById.get(id)!]!);

export function pieceIndex(id: ExerciseId): number {
  return indexById.get(id)!;
}

export function exercisePiece(id: ExerciseId): RoutePiece {
  return route[indexById.get(id)!]!;
}

const estakadaPiece = exercisePiece("estakada");

/** Road height at a course point: 0 everywhere but on the estakada deck. */
export function groundHeight(p: Point): number {
  const local = toLocal(estakadaPiece.origin, p);
  if (local.y < estakadaParams.deckY0 || local.y > estakadaParams.deckY1) return 0;
  return deckHeight(local.x);
}

/** Local heading of the lane at a local point of the piece, or null where the lane has no one direction. */
export function laneHeading(piece: RoutePiece, p: Point): number | null {
  const track = piece.track;
  if (track.length >= 2) {
    let best = Infinity;
    let heading = 0;
    for (let i = 1; i < track.length; i++) {
      const a = track[i - 1]!;
      const b = track[i]!;
      const d = segmentDistance(a, b, p);
      if (d < best) {
        best = d;
        heading = Math.atan2(b.y - a.y, b.x - a.x);
      }
    }
    return heading;
  }
  const j = piece.junction;
  if (j) {
    const sq = j.square;
    if (p.x < sq.x0) return 0;
    const turn = piece.exit.heading;
    if (turn === 0) return p.x > sq.x1 ? 0 : null;
    const past = turn > 0 ? p.y > sq.y1 : p.y < sq.y0;
    return past ? turn : null;
  }
  if (piece.kind === "turns") return p.y < turnsParams.inner2 && p.x >= turnsParams.inner1 ? Math.PI / 2 : 0;
  return 0;
}

/** Course pose of `p` moved `d` back along `heading`. */
function backFrom(p: Point, heading: number, d: number): Pose {
  return { x: p.x - d * Math.cos(heading), y: p.y - d * Math.sin(heading), heading };
}

/** Rear-axle pose of a car that starts a drive at the exercise. */
export function spawnPose(id: ExerciseId): Pose {
  const index = pieceIndex(id);
  const piece = route[index]!;
  if (piece.start) return composePose(piece.origin, piece.start);
  let d = -piece.spawn.x;
  for (let i = index - 1; i >= 0; i--) {
    const before = route[i]!;
    if (before.exercise) {
      const exit = composePose(before.origin, before.exit);
      return backFrom(exit, exit.heading, d);
    }
    const track = before.track.map((q) => toWorld(before.origin, q));
    for (let k = track.length - 1; k > 0; k--) {
      const a = track[k - 1]!;
      const b = track[k]!;
      const len = Math.hypot(b.x - a.x, b.y - a.y);
      if (d <= len) return backFrom(b, Math.atan2(b.y - a.y, b.x - a.x), d);
      d -= len;
    }
  }
  return composePose(piece.origin, piece.spawn);
}
