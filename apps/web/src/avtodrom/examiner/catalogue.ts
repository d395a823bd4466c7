// The exercise catalogue as the learner meets it (titles and descriptions are
// dictionary texts under `avtodrom.exercises.<id>`), the instruction
// vocabulary, the fault record and the kinds of run.
import type { ExerciseId } from "../course/piece.ts";
import type uzLatn from "../i18n/uz-Latn.ts";
import { exerciseOrder, type FaultKey } from "../route/params.ts";

/** What the learner is told; the text is `avtodrom.say.<key>`, the voice prompt has the same name. */
export type Instruction = keyof (typeof uzLatn)["avtodrom"]["say"];

export interface ExerciseEntry {
  /** The instruction that announces the exercise. */
  announcement: Instruction;
  /** How close (metres from the exercise's origin) the announcement is given. */
  announceDistance: number;
  /** Bends allowed between the car and the exercise for the announcement. */
  bendsAllowed: number;
}

const entry = (announcement: Instruction, announceDistance = 30, bendsAllowed = 0): ExerciseEntry => ({
  announcement,
  announceDistance,
  bendsAllowed,
});

export const exerciseCatalogue: Readonly<Record<ExerciseId, ExerciseEntry>> = {
  start: entry("go"),
  zebra: entry("crossing"),
  estakada: entry("estakada"),
  turns: entry("turns", 45, 1),
  crossroad1: entry("crossroadStraight"),
  snake: entry("snake", 30, 1),
  crossroad2: entry("crossroadStraight"),
  box: entry("box"),
  crossroadLeft: entry("crossroadLeft"),
  emergency: entry("emergency"),
  railway: entry("railway"),
  acceleration: entry("acceleration"),
  parallel: entry("parallel"),
  crossroadRight: entry("crossroadRight"),
  finish: entry("finish"),
};

/** A fault as recorded: charged to an exercise, or to none between exercises. */
export interface Fault {
  exercise: ExerciseId | null;
  key: FaultKey;
  points: number;
  /** Session time in seconds. */
  at: number;
}

export type Outcome = "done" | "failed";
export type Ending = "done" | "time" | "stopped";

/** The whole examination (no fields), a run from an exercise to the finish, or one exercise. */
export interface RunPlan {
  from?: ExerciseId;
  only?: ExerciseId;
}

export function runOrder(plan: RunPlan): ExerciseId[] {
  if (plan.only) return [plan.only];
  if (plan.from) return exerciseOrder.slice(exerciseOrder.indexOf(plan.from));
  return [...exerciseOrder];
}

export const fullRunLength = exerciseOrder.length;
