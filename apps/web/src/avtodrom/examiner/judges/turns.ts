// The two 90° turns: left into the second lane, then right; the indicator
// must show each turn as the car swings into it.
import { turns } from "../../route/params.ts";
import { slowAfter, type Judge } from "./judge.ts";

const deg = Math.PI / 180;
/** Past this the car is into the left turn; the right turn starts when it falls back below 60°. */
const intoSecondLane = 90 * deg - 15 * deg;
const leavingSecondLane = 60 * deg;

export function turnsJudge(): Judge {
  let leftChecked = false;
  let inSecondLane = false;
  let rightChecked = false;
  let slow = false;
  return {
    step(input) {
      const { heading, front, centre } = input.car;
      const indicator = input.controls.indicator;
      if (!leftChecked && heading > turns.signalAngle) {
        leftChecked = true;
        if (indicator !== "left") input.add("noSignal");
      }
      if (heading > intoSecondLane) inSecondLane = true;
      if (inSecondLane && !rightChecked && heading < leavingSecondLane) {
        rightChecked = true;
        if (indicator !== "right") input.add("noSignal");
      }
      if (!slow && input.time > slowAfter) {
        slow = true;
        input.add("slow");
      }
      if (front.x > 2 && !leftChecked && indicator !== "left") input.say("signalLeft");
      else if (inSecondLane && !rightChecked && indicator !== "right") input.say("signalRight");
      else input.say(null);
      return front.x > turns.exit && centre.y > turns.inner2;
    },
  };
}
