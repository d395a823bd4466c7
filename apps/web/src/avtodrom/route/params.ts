// Parameter records of the examination: the road, the rules with their fault
// points, the examination car and every exercise's geometry and judging values.
// Plan values (0.6 m units) go through `scale`; km/h and degrees are converted
// here, once, so every reader works in SI units.
import { rect, scale } from "../course/geometry.ts";
import type { ExerciseId, ExerciseKind } from "../course/piece.ts";

const kmh = (v: number) => v / 3.6;
const deg = (v: number) => (v * Math.PI) / 180;

export const exerciseOrder: readonly ExerciseId[] = [
  "start",
  "zebra",
  "estakada",
  "turns",
  "crossroad1",
  "snake",
  "crossroad2",
  "box",
  "crossroadLeft",
  "emergency",
  "railway",
  "acceleration",
  "parallel",
  "crossroadRight",
  "finish",
];

export type CrossroadTurn = "straight" | "left" | "right";

export const exerciseKinds: Readonly<Record<ExerciseId, ExerciseKind>> = {
  start: "start",
  zebra: "zebra",
  estakada: "estakada",
  turns: "turns",
  crossroad1: "crossroad",
  snake: "snake",
  crossroad2: "crossroad",
  box: "box",
  crossroadLeft: "crossroad",
  emergency: "emergency",
  railway: "railway",
  acceleration: "acceleration",
  parallel: "parallel",
  crossroadRight: "crossroad",
  finish: "finish",
};

export const crossroadTurns = {
  crossroad1: "straight",
  crossroad2: "straight",
  crossroadLeft: "left",
  crossroadRight: "right",
} as const satisfies Record<string, CrossroadTurn>;

export type CrossroadId = keyof typeof crossroadTurns;

export const road = { width: 3.4, offRouteMargin: 1 } as const;

/** The examination car (lengths in metres, speeds in m/s, angles in radians). */
export const car = {
  length: 4.479,
  width: 1.735,
  height: 1.514,
  wheelbase: 2.62,
  track: 1.505,
  rearOverhang: 0.954,
  wheelRadius: 0.317,
  tyreWidth: 0.195,
  maxSteer: deg(37),
  steerRate: deg(55),
  firstTop: kmh(20),
  secondTop: kmh(40),
  reverseTop: kmh(8),
  firstAccel: 2.2,
  secondAccel: 1.5,
  secondLowAccel: 0.6,
  secondLowSpeed: kmh(10),
  brake: 6,
  handbrake: 4,
  rolling: 0.15,
  drag: 0.25,
  stillSpeed: 0.05,
  stopTime: 0.5,
  /** Rear axle to front bumper. */
  front: 4.479 - 0.954,
} as const;

export const rules = {
  speedLimit: kmh(20),
  speedAllowance: kmh(5),
  timeLimit: 1200,
  failAt: 100,
  startGrace: 3,
} as const;

export const faultPoints = {
  noBelt: 5,
  noSignal: 5,
  signalLeftOn: 5,
  stoodTooLong: 25,
  stopTooFar: 5,
  noStop: 20,
  stopOnLine: 20,
  lineTouch: 20,
  rollback: 20,
  slow: 15,
  redLight: 100,
  greenWait: 25,
  railwayNoStop: 50,
  noSecondGear: 25,
  speeding: 20,
  emergencySlow: 20,
  noHazard: 20,
  notInPlace: 20,
  noTurnAround: 20,
  offRoute: 100,
  timeUp: 100,
} as const;

export type FaultKey = keyof typeof faultPoints;

/** Rear axle 7.525 m behind the origin: the front bumper 4 m before it. */
export const defaultSpawnBack = 4 + car.front;

export const start = {
  laneWidth: scale(5.79),
  length: 10.876,
  finishLine: scale(16.46),
  spawnBack: 1.2 + car.front,
  behind: 8,
  gap: 1.2,
  moveOff: 0.3,
  signalOffWithin: 10,
  standLimit: 30,
} as const;

export const zebra = {
  stopLine: 5 + car.length / 2,
  /** Stop line, gap and stripes (0.444 + 0.912 + 2.4) plus one stripe depth of run-out. */
  length: 5 + car.length / 2 + (scale(0.74) + scale(1.52) + scale(4)) + scale(4),
  reach: 5,
  zone: 1,
  hold: 3,
} as const;

const estakadaHeights = [0, 0.64, 1.27, 1.85, 2.37, 2.89, 3.09, 3.09, 2.89, 2.37, 1.85, 1.27, 0.64, 0].map(scale);
const estakadaStep = scale(3.889);
const estakadaUpStart = scale(3);

export const estakada = {
  upStart: estakadaUpStart,
  step: estakadaStep,
  heights: estakadaHeights as readonly number[],
  upEnd: estakadaUpStart + 6 * estakadaStep,
  downStart: estakadaUpStart + 7 * estakadaStep,
  downEnd: estakadaUpStart + 13 * estakadaStep,
  end: 2 * estakadaUpStart + 13 * estakadaStep,
  height: Math.max(...estakadaHeights),
  stopLine: estakadaUpStart + scale(18.44),
  stopWidth: scale(0.74),
  deckY0: -scale(3.23),
  deckY1: scale(9.89),
  /** Centres of the painted lines: right edge, middle, far edge. */
  lines: [-scale(2.9), scale(2.92), scale(9.55)] as readonly number[],
  areaY1: scale(9.55),
  /** Rear axle of a car centred in the 5.298 m gap between the zebra stripes and the ramp. */
  spawnBack: car.front + (5.298 - car.length) / 2,
  rollbackLimit: 0.3,
  standLimit: 30,
} as const;

export const turns = {
  halfWidth: scale(3.2),
  inner1: scale(5.2),
  outer1: scale(11.8),
  inner2: scale(16.6),
  outer2: scale(24.1),
  rubberEnd: scale(17.1),
  exit: scale(25.3),
  signalAngle: deg(30),
} as const;

export const crossroad = { greenWait: 30, arm: scale(10) } as const;

export const snake = { halfWidth: 2.2, step: 0.3, exitReach: 6 } as const;

export const box = {
  laneWidth: scale(6.85),
  length: scale(38.3),
  box: rect(scale(22.5), scale(6.85) / 2, 18, scale(6.85) / 2 + scale(8.5)),
  mouth: 0.6,
  angleTolerance: deg(12),
  whiteLine: scale(1.56),
  wheelTolerance: 0.35,
} as const;

export const railway = {
  laneWidth: scale(5.4),
  length: scale(18),
  stopLine: scale(10),
  hold: 1,
  zone: 2,
} as const;

export const acceleration = {
  laneWidth: scale(5.27),
  length: scale(140),
  startMark: scale(4.43),
  endMark: scale(116.14),
  minSpeed: kmh(20),
  limit: kmh(40),
} as const;

export const emergency = {
  laneWidth: scale(4.9),
  length: scale(36),
  triggerFrom: 4,
  triggerTo: 8,
  stopWithin: 2,
  hazardWithin: 3,
} as const;

export const parallel = {
  laneWidth: scale(6),
  widenLeft: scale(6.33),
  length: scale(30),
  bay: rect(scale(3.85), -(scale(6) / 2 + scale(4.47)), scale(3.85) + scale(14.7), -scale(6) / 2),
  sideInset: scale(0.9),
  angleTolerance: deg(8),
  holdTime: 1,
  whiteLine: scale(0.74),
  wheelTolerance: 0.3,
  touchRepeat: 3,
} as const;

export const finish = {
  laneWidth: scale(5.44),
  length: scale(25),
  finishLine: scale(10.74),
  finishBox: rect(scale(10.74), -scale(5.44) / 2, scale(10.74) + scale(13), scale(5.44) * 1.5),
} as const;
