// The route plan: the exercises in driving order joined by connectors that
// drive to a coordinate, bend through a quarter circle or shift sideways.
// Targets are written as surveyed (plan units) with the offsets that place the
// next exercise's origin.
import { scale, type Pose } from "../course/geometry.ts";
import type { ExerciseId, Turn } from "../course/piece.ts";
import { arrivals } from "./junction.ts";
import { estakada, finish, zebra } from "./params.ts";
import type { Widening } from "./connectors.ts";

export type PlanItem =
  | { readonly exercise: ExerciseId }
  | ({ readonly to: "x" | "y"; readonly at: number } & Widening)
  | ({ readonly bend: Turn; readonly r: number; readonly tell?: number } & Widening)
  | ({ readonly shift: number; readonly length: number } & Widening);

export const startPose: Pose = { x: scale(36.16), y: scale(75.04), heading: Math.PI };

const ex = (exercise: ExerciseId): PlanItem => ({ exercise });
const x = (at: number, widen: Widening = {}): PlanItem => ({ to: "x", at, ...widen });
const y = (at: number, widen: Widening = {}): PlanItem => ({ to: "y", at, ...widen });
const left = (r: number, extra: Omit<Extract<PlanItem, { bend: Turn }>, "bend" | "r"> = {}): PlanItem => ({ bend: "left", r, ...extra });
const right = (r: number, extra: Omit<Extract<PlanItem, { bend: Turn }>, "bend" | "r"> = {}): PlanItem => ({ bend: "right", r, ...extra });

const approach = { left: 3 };
const zebraStopLineEast = scale(-2);
const estakadaStart = scale(-20.09);
const westLaneShift = scale(9.63) - arrivals.west.lane;

export const routePlan: readonly PlanItem[] = [
  ex("start"),
  x(zebraStopLineEast + zebra.stopLine, approach),
  ex("zebra"),
  x(estakadaStart + estakada.upStart, approach),
  ex("estakada"),
  x(scale(-93.9), approach),
  left(scale(15.5), approach),
  y(scale(13.6 + 9), approach),
  left(scale(9), { tell: 1 }),
  x(scale(-64.9)),
  ex("turns"),
  x(arrivals.south.lane - scale(9)),
  right(scale(9)),
  y(arrivals.south.origin.y),
  ex("crossroad1"),
  y(scale(-68.2 + 14.4)),
  right(scale(14.4)),
  right(scale(8)),
  ex("snake"),
  x(arrivals.east.origin.x),
  ex("crossroad2"),
  x(scale(79.675 - 9)),
  right(scale(9), { tell: 13 }),
  y(scale(-19.7)),
  ex("box"),
  y(scale(-14.2)),
  right(scale(9)),
  x(scale(101.35 - 12.5)),
  right(scale(12.5)),
  y(scale(-68.2 + 13.7)),
  right(scale(13.7)),
  x(arrivals.north.lane + scale(12)),
  right(scale(12), { tell: 3.5 }),
  y(arrivals.north.origin.y),
  ex("crossroadLeft"),
  x(scale(-46.5)),
  ex("emergency"),
  x(scale(-97)),
  left(scale(12.4), { tell: 6 }),
  y(scale(-52.03) + 6),
  ex("railway"),
  y(scale(-73.79 + 9.6)),
  left(scale(9.6)),
  x(scale(-98)),
  ex("acceleration"),
  x(scale(107.05 - 11.89)),
  left(scale(11.89), { tell: 13 }),
  y(scale(9.63 - 6.2)),
  left(scale(6.2), approach),
  ex("parallel"),
  x(scale(47), { left: westLaneShift }),
  { shift: westLaneShift, length: scale(20), left: westLaneShift, right: westLaneShift },
  x(arrivals.west.origin.x, { right: westLaneShift }),
  ex("crossroadRight"),
  y(scale(34.47 - 12.05)),
  right(scale(12.05)),
  x(scale(86.17) - finish.finishLine, approach),
  ex("finish"),
];
