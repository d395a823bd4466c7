// The stop-line rule of the zebra, the estakada and the railway crossing:
// stop with the front bumper in the window before the line, long enough and
// close enough, before driving over it.
import type { FaultKey } from "../../route/params.ts";
import type { JudgeInput } from "./judge.ts";
import { carSpec } from "../../car/spec.ts";

export interface StopLineParams {
  /** Position of the line along the piece. */
  line: number;
  /** Seconds of standing that count as a stop. */
  hold: number;
  /** Distance before the line within which a stop is good. */
  zone: number;
  /** The fault for crossing the line without a stop. */
  notStopping: FaultKey;
}

/** The front bumper may stand up to 0.3 m over the line, and counts from 5 m before it. */
const overLine = 0.3;
const reach = 5;
const stopTime = carSpec.stopTime;

/** Returns a rule that reports, each step, whether it is complete. */
export function stopLineRule(params: StopLineParams) {
  let quality: "none" | "good" | "far" = "none";
  let complete = false;
  let onLineCharged = false;
  return (input: JudgeInput): boolean => {
    if (complete) return true;
    const u = params.line - input.car.front.x;
    const inWindow = u >= -overLine && u <= reach;
    if (inWindow && input.car.still >= params.hold) {
      if (u < 0) {
        if (!onLineCharged) input.add("stopOnLine");
        onLineCharged = true;
        quality = "good";
      } else if (u <= params.zone) quality = "good";
      else if (quality === "none") quality = "far";
    }
    if (u < -overLine) {
      complete = true;
      if (quality === "none") input.add(params.notStopping);
      else if (quality === "far") input.add("stopTooFar");
      return true;
    }
    if (quality === "good") input.say("go");
    else if (inWindow && input.car.still >= stopTime) input.say(u <= params.zone ? "wait" : "closer");
    else input.say(quality === "far" ? "closer" : "stopAtLine");
    return false;
  };
}
