// The exercises judged by where the car stands: the box, the parallel bay and
// the finish box.
import { insideRect, rect, wrapHeading, type Point, type RectArea } from "../../course/geometry.ts";
import { box, finish, parallel } from "../../route/params.ts";
import { slowAfter, type Judge } from "./judge.ts";
import { halfLine } from "../lines.ts";
import { carSpec } from "../../car/spec.ts";

const stopTime = carSpec.stopTime;
const standing = carSpec.stillSpeed;

const allInside = (area: RectArea, corners: readonly Point[], margin: number) =>
  corners.every((p) => insideRect(area, p, margin));

/** Facing −y in the box's frame: backed in with the nose to the street. */
const backedIn = -Math.PI / 2;

export function boxJudge(): Judge {
  const b = box.box;
  // The box with its mouth reaching into the street.
  const place = rect(b.x0, b.y0 - box.mouth, b.x1, b.y1);
  const whiteLine = b.y1 - box.whiteLine;
  let parked = false;
  let slow = false;
  return {
    step(input) {
      const car = input.car;
      if (
        !parked &&
        car.still >= stopTime &&
        Math.abs(wrapHeading(car.heading - backedIn)) <= box.angleTolerance &&
        allInside(place, car.corners, -halfLine)
      ) {
        parked = true;
        if (Math.abs(car.rearAxle.y - whiteLine) > box.wheelTolerance) input.add("notInPlace");
        input.unfinished("noTurnAround");
      }
      if (!slow && input.time > slowAfter) {
        slow = true;
        input.add("slow");
      }
      if (parked) input.say("turnBack");
      else input.say(car.front.x > b.x1 + 3 || input.controls.gear === "R" ? "reverseIn" : null);
      return parked && Math.cos(car.heading) < 0 && car.front.x < 0;
    },
  };
}

export function parallelJudge(): Judge {
  const bay = parallel.bay;
  const whiteLine = bay.y0 + parallel.whiteLine;
  const laneEdge = -parallel.laneWidth / 2;
  const square = Math.sin(parallel.angleTolerance);
  let held = 0;
  let parked = false;
  return {
    step(input) {
      const car = input.car;
      if (!parked) {
        const still = Math.abs(car.speed) < standing;
        if (still && Math.abs(Math.sin(car.heading)) < square && allInside(bay, car.corners, -halfLine)) held += input.dt;
        else held = 0;
        if (held >= parallel.holdTime - 1e-9) {
          parked = true;
          const across = (p: Point) => Math.abs(p.y - whiteLine);
          if (across(car.frontRight) > parallel.wheelTolerance || across(car.rearRight) > parallel.wheelTolerance) {
            input.add("notInPlace");
          }
        }
      }
      if (parked) input.say(car.centre.y < laneEdge ? "driveOut" : null);
      else input.say(car.front.x > bay.x1 + 4 || car.speed < -0.1 ? "reverseIn" : null);
      return parked && car.centre.y > laneEdge + 1 && car.front.x > bay.x1 + 1;
    },
  };
}

/** The finish box counts a car that stands clear of its lines by this much. */
const finishInset = 0.15;

export function finishJudge(): Judge {
  let crossed = false;
  return {
    step(input) {
      const car = input.car;
      const c = input.controls;
      if (!crossed && car.front.x > finish.finishLine) {
        crossed = true;
        if (c.indicator !== "right") input.add("noSignal");
      }
      const inPlace = car.still >= stopTime && allInside(finish.finishBox, car.corners, -finishInset);
      if (inPlace) input.say("finishActions");
      else input.say(!crossed && c.indicator !== "right" ? "signalRight" : null);
      return inPlace && c.handbrake && !c.engine && !c.belt;
    },
  };
}
