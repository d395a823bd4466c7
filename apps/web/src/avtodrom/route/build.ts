// Turns the route plan into placed route pieces, verifying on the way that
// the plan reaches every fixed place (junction approaches, the snake).
import { composePose, type Pose } from "../course/geometry.ts";
import type { ExerciseId, PieceShape, RoutePiece } from "../course/piece.ts";
import { checkArrival } from "./arrival.ts";
import { bendPiece, shiftPiece, straightPiece } from "./connectors.ts";
import { crossroadPiece } from "./crossroad.ts";
import * as ex from "./exercises.ts";
import { crossroadTurns, exerciseKinds, type CrossroadId } from "./params.ts";
import type { PlanItem } from "./plan.ts";
import { snakeEntry, snakePiece } from "./snake.ts";

const fixedBuilders: Partial<Record<ExerciseId, () => PieceShape>> = {
  start: ex.startPiece,
  zebra: ex.zebraPiece,
  estakada: ex.estakadaPiece,
  turns: ex.turnsPiece,
  box: ex.boxPiece,
  emergency: ex.emergencyPiece,
  railway: ex.railwayPiece,
  acceleration: ex.accelerationPiece,
  parallel: ex.parallelPiece,
  finish: ex.finishPiece,
};

function exercisePieceAt(id: ExerciseId, pose: Pose): PieceShape {
  if (exerciseKinds[id] === "crossroad") return crossroadPiece(pose, crossroadTurns[id as CrossroadId]);
  if (id === "snake") {
    checkArrival("the snake", pose, snakeEntry);
    return snakePiece();
  }
  return fixedBuilders[id]!();
}

function straightTo(axis: "x" | "y", target: number, pose: Pose): number {
  const factor = axis === "x" ? Math.cos(pose.heading) : Math.sin(pose.heading);
  const length = (target - (axis === "x" ? pose.x : pose.y)) / factor;
  if (Math.abs(factor) < 0.99 || !(length >= 0)) {
    throw new Error(
      `The route can't reach ${axis} = ${target.toFixed(2)} from (${pose.x.toFixed(2)}, ${pose.y.toFixed(2)})`,
    );
  }
  return length;
}

export function buildRoute(plan: readonly PlanItem[], startPose: Pose): RoutePiece[] {
  const route: RoutePiece[] = [];
  let pose = startPose;
  for (const item of plan) {
    let piece: RoutePiece;
    if ("exercise" in item) {
      piece = { ...exercisePieceAt(item.exercise, pose), exercise: item.exercise, origin: pose };
    } else if ("to" in item) {
      piece = { ...straightPiece(straightTo(item.to, item.at, pose), item), exercise: null, origin: pose };
    } else if ("bend" in item) {
      piece = {
        ...bendPiece(item.bend, item.r, item),
        exercise: null,
        origin: pose,
        turn: item.bend,
        ...(item.tell !== undefined ? { tellAt: item.tell } : {}),
      };
    } else {
      piece = { ...shiftPiece(item.shift, item.length, item), exercise: null, origin: pose };
    }
    route.push(piece);
    pose = composePose(piece.origin, piece.exit);
  }
  return route;
}
