// A fresh judge for an exercise piece, by its kind.
import type { RoutePiece } from "../../course/piece.ts";
import { crossroadTurns, type CrossroadId } from "../../route/params.ts";
import { crossroadJudge } from "./crossroad.ts";
import { accelerationJudge, emergencyJudge } from "./drive.ts";
import type { Judge } from "./judge.ts";
import { estakadaJudge, railwayJudge, zebraJudge } from "./lineExercises.ts";
import { boxJudge, finishJudge, parallelJudge } from "./places.ts";
import { snakeJudge } from "./snake.ts";
import { startJudge } from "./start.ts";
import { turnsJudge } from "./turns.ts";

export type { Judge, JudgeInput, UnfinishedFault } from "./judge.ts";

export function makeJudge(piece: RoutePiece, random: () => number): Judge {
  switch (piece.kind) {
    case "start":
      return startJudge();
    case "zebra":
      return zebraJudge();
    case "estakada":
      return estakadaJudge();
    case "turns":
      return turnsJudge();
    case "crossroad":
      return crossroadJudge(piece.junction!, crossroadTurns[piece.exercise as CrossroadId]);
    case "snake":
      return snakeJudge(piece.exit);
    case "box":
      return boxJudge();
    case "railway":
      return railwayJudge();
    case "acceleration":
      return accelerationJudge();
    case "emergency":
      return emergencyJudge(random);
    case "parallel":
      return parallelJudge();
    case "finish":
      return finishJudge();
    case undefined:
      throw new Error("a connecting piece has no judge");
  }
}
