// The three exercises built on the stop-line rule: the zebra crossing, the
// estakada (with its rollback watch) and the railway crossing.
import { estakada, railway, zebra } from "../../route/params.ts";
import { clearOfEnd, type Judge } from "./judge.ts";
import { stopLineRule } from "./stopLine.ts";

/** The estakada's stop is held and placed like the zebra's. */
const estakadaStop = { hold: 3, zone: 1 } as const;

export function zebraJudge(): Judge {
  const rule = stopLineRule({ line: zebra.stopLine, hold: zebra.hold, zone: zebra.zone, notStopping: "noStop" });
  return {
    step(input) {
      if (rule(input)) input.say("follow");
      return input.car.rear.x > zebra.length - clearOfEnd;
    },
  };
}

export function estakadaJudge(): Judge {
  const rule = stopLineRule({ line: estakada.stopLine, ...estakadaStop, notStopping: "noStop" });
  let highest = -Infinity;
  let rolledBack = false;
  let stoodTooLong = false;
  return {
    step(input) {
      if (rule(input)) input.say(null);
      const { front, rear, still } = input.car;
      if (front.x > estakada.upStart && rear.x < estakada.downStart) {
        highest = Math.max(highest, rear.x);
        if (!rolledBack && highest - rear.x > estakada.rollbackLimit) {
          rolledBack = true;
          input.add("rollback");
        }
      }
      if (!stoodTooLong && still > estakada.standLimit && front.x > estakada.upStart) {
        stoodTooLong = true;
        input.add("stoodTooLong");
      }
      return rear.x > estakada.end - clearOfEnd;
    },
  };
}

export function railwayJudge(): Judge {
  const rule = stopLineRule({ line: railway.stopLine, hold: railway.hold, zone: railway.zone, notStopping: "railwayNoStop" });
  return {
    step(input) {
      if (rule(input)) input.say(null);
      return input.car.rear.x > railway.length - clearOfEnd;
    },
  };
}
