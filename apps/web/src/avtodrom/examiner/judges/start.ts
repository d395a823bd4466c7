// Moving off: belt, engine, first gear, left indicator and handbrake in order,
// then the indicator off within 10 m.
import { rules, start } from "../../route/params.ts";
import type { Point } from "../../course/geometry.ts";
import type { Judge } from "./judge.ts";

export function startJudge(): Judge {
  let from: Point | null = null;
  let movedOff = false;
  let signalChecked = false;
  let stoodChecked = false;
  return {
    step(input) {
      const { rear, front } = input.car;
      const c = input.controls;
      from ??= rear;
      const moved = Math.hypot(rear.x - from.x, rear.y - from.y);
      if (!movedOff && moved > start.moveOff) {
        movedOff = true;
        if (!c.belt) input.add("noBelt");
        if (c.indicator !== "left") input.add("noSignal");
      }
      if (movedOff && !signalChecked && moved > start.signalOffWithin) {
        signalChecked = true;
        if (c.indicator === "left") input.add("signalLeftOn");
      }
      if (!movedOff && !stoodChecked && input.time > rules.startGrace + start.standLimit) {
        stoodChecked = true;
        input.add("stoodTooLong");
      }
      if (!movedOff) {
        if (!c.belt) input.say("belt");
        else if (!c.engine) input.say("engine");
        else if (c.gear !== "1") input.say("gear1");
        else if (c.indicator !== "left") input.say("leftSignal");
        else if (c.handbrake) input.say("handbrakeOff");
        else input.say("go");
      } else input.say(c.indicator === "left" && !signalChecked ? "signalOff" : null);
      return front.x >= start.finishLine;
    },
  };
}
