// The snake: the winding lane between two rubber lines (touches are judged by
// the session's line check), within two minutes.
import type { Pose } from "../../course/geometry.ts";
import { snake } from "../../route/params.ts";
import { slowAfter, type Judge } from "./judge.ts";

/** The rear may be this far short of the exit point, along the exit heading. */
const shortOfExit = 3;

export function snakeJudge(exit: Pose): Judge {
  let slow = false;
  const ux = Math.cos(exit.heading);
  const uy = Math.sin(exit.heading);
  return {
    step(input) {
      if (!slow && input.time > slowAfter) {
        slow = true;
        input.add("slow");
      }
      input.say(null);
      const dx = input.car.rear.x - exit.x;
      const dy = input.car.rear.y - exit.y;
      return Math.hypot(dx, dy) <= snake.exitReach && dx * ux + dy * uy >= -shortOfExit;
    },
  };
}
