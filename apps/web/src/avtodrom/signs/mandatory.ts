// Mandatory signs (4.x): white arrows and pictograms on the blue disc.
import { MANDATORY_ARROW as A, arrow, roundabout } from "./arrows.ts";
import { C, DISC, mandatorySign, speedFigure } from "./frames.ts";
import * as P from "./pictograms.ts";
import { INK, g, line, place } from "./svg.ts";
import type { Catalogue } from "./types.ts";

const W = INK.white;
const mirror = (body: string) => g({ transform: `translate(${DISC} 0) scale(-1 1)` }, body);

const straight = arrow("M350 600 V 300", [350, 300], 90, A, W);
const right = arrow("M290 600 V 400 Q290 330 360 330 H 430", [430, 330], 0, A, W);
const straightOrRight =
  arrow("M290 600 V 290", [290, 290], 90, A, W) + arrow("M290 480 Q290 410 360 410 H 440", [440, 410], 0, A, W);
const rightOrLeft =
  arrow("M350 600 V 420 Q350 360 290 360 H 230", [230, 360], 180, A, W) +
  arrow("M350 460 Q350 360 410 360 H 470", [470, 360], 0, A, W);
/** Keep right: an arrow pointing down to the right. */
const keepRight = arrow("M230 230 L 400 400", [400, 400], -45, A, W);

/** The minimum-speed figure: the generated 4.7 drawing. */
const minimumSpeed = (text: string) => mandatorySign(speedFigure(text, W));

export const mandatorySigns: Catalogue = {
  "4.1.1": () => mandatorySign(straight),
  "4.1.2": () => mandatorySign(right),
  "4.1.3": () => mandatorySign(mirror(right)),
  "4.1.4": () => mandatorySign(straightOrRight),
  "4.1.5": () => mandatorySign(mirror(straightOrRight)),
  "4.1.6": () => mandatorySign(rightOrLeft),
  "4.2.1": () => mandatorySign(keepRight),
  "4.2.2": () => mandatorySign(mirror(keepRight)),
  "4.2.3": () => {
    const style = { width: 62, headWidth: 160, headLength: 115 };
    return mandatorySign(
      arrow("M350 140 V 300 L 265 385", [265, 385], -135, style, W) + arrow("M350 300 L 435 385", [435, 385], -45, style, W),
    );
  },
  "4.3": () => mandatorySign(roundabout(C, C, 170, W, { width: 58, headWidth: 150, headLength: 100 })),
  "4.4": () => mandatorySign(place(P.carSide(W), C, C - 10, 420)),
  "4.5": () => mandatorySign(place(P.bicycle(W), C, C - 10, 430)),
  "4.6": () => mandatorySign(place(P.walker(W), C - 10, C, 400)),
  "4.7": (text = "30") => minimumSpeed(text),
  "4.8": (text = "30") =>
    mandatorySign(
      speedFigure(text, W) +
        line(
          [
            [C - 230, C - 230],
            [C + 230, C + 230],
          ],
          { stroke: INK.red, "stroke-width": 50 },
        ),
    ),
};
