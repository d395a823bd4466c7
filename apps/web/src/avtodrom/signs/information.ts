// Information signs (5.x): white symbols on blue (green for the motorway),
// the pedestrian crossings, and the stop-line board of the course.
import { arrow, type ArrowStyle } from "./arrows.ts";
import { boardSign, panelSign, plateSign } from "./frames.ts";
import * as P from "./pictograms.ts";
import { INK, g, label, line, path, place, poly, rect, type Pt } from "./svg.ts";
import type { Catalogue } from "./types.ts";

const S = 600;
const M = S / 2;
const W = INK.white;

const blue = (body: string, field: string = INK.blue) => panelSign(S, S, body, field);

/** The red bar that ends a zone, from lower left to upper right. */
const ended = (body: string, field: string = INK.blue) =>
  blue(
    body +
      line(
        [
          [70, 530],
          [530, 70],
        ],
        { stroke: INK.red, "stroke-width": 44, "stroke-linecap": "round" },
      ),
    field,
  );

const motorway =
  // the overpass and the two carriageways running under it
  rect(100, 150, 400, 56, { fill: W }) +
  rect(150, 206, 40, 60, { fill: W }) +
  rect(410, 206, 40, 60, { fill: W }) +
  poly(
    [
      [270, 240],
      [290, 240],
      [240, 470],
      [110, 470],
    ],
    { fill: W },
  ) +
  poly(
    [
      [310, 240],
      [330, 240],
      [490, 470],
      [360, 470],
    ],
    { fill: W },
  );

const UP: ArrowStyle = { width: 80, headWidth: 210, headLength: 150 };
const oneWay = arrow("M300 500 V 260", [300, 260], 90, UP, W);

/** Pedestrian crossing: a white triangle holding a pedestrian on the stripes. */
const crossing = (flip: boolean) => {
  const size = 700;
  return panelSign(
    size,
    size,
    path("M350 80 Q362 80 368 92 L612 560 Q620 580 598 580 L102 580 Q80 580 88 560 L332 92 Q338 80 350 80 Z", { fill: W }) +
      place(P.crossingWalker(INK.black), 350, 398, 360, flip),
  );
};

/** Subway or footbridge: stairs with a pedestrian going down them (from the top step) or up (from the bottom one). */
const stairs = (up: boolean, mirrored: boolean) => {
  const run = 84;
  const rise = 46;
  const outline: Pt[] = [[90, 500]];
  for (let i = 0; i < 5; i++) outline.push([90 + i * run, 454 - i * rise], [90 + (i + 1) * run, 454 - i * rise]);
  outline.push([510, 500]);
  // The walker faces right; on the unmirrored stairs the top step is at the right.
  const walker = up ? place(P.walker(W), 132, 380, 180) : place(P.walker(W), 468, 196, 180, true);
  const body = poly(outline, { fill: W }) + walker;
  return blue(mirrored ? g({ transform: `translate(${S} 0) scale(-1 1)` }, body) : body);
};

/** A settlement's name board; `end` crosses it out. */
const settlement = (name: string, end: boolean) => {
  const w = 1050;
  const h = 450;
  return plateSign(
    w,
    h,
    label(name, w / 2, 270, 170, INK.black, { squeeze: 0.9, maxWidth: 900 }) +
      (end
        ? line(
            [
              [90, 380],
              [960, 70],
            ],
            { stroke: INK.red, "stroke-width": 40 },
          )
        : ""),
  );
};

/** Dead end: the road runs into a red bar; `turn` bends it to the right first. */
const deadEnd = rect(255, 240, 90, 270, { fill: W }) + rect(170, 150, 260, 90, { fill: INK.red });
const deadEndRight =
  rect(200, 260, 90, 250, { fill: W }) + rect(200, 260, 230, 90, { fill: W }) + rect(430, 175, 90, 260, { fill: INK.red });

/** A place to turn round: up, over and back down on the left. */
const turnRound = arrow("M380 500 V 330 Q380 210 290 210 Q200 210 200 330 V 360", [200, 360], -90, { width: 70, headWidth: 180, headLength: 130 }, W);

export const informationSigns: Catalogue = {
  "5.1": () => blue(motorway, INK.green),
  "5.2": () => ended(motorway, INK.green),
  "5.3": () => blue(place(P.carSide(W), M, M, 420)),
  "5.4": () => ended(place(P.carSide(W), M, M, 420)),
  "5.5": () => blue(oneWay),
  "5.6": () => ended(oneWay),
  "5.7.1": () =>
    panelSign(900, 600, arrow("M140 300 H 600", [600, 300], 0, UP, W)),
  "5.7.2": () =>
    panelSign(900, 600, arrow("M760 300 H 300", [300, 300], 180, UP, W)),
  "5.11": () => blue(turnRound),
  "5.12": () => blue(place(P.busSide(W), M, M, 440)),
  "5.13": () => blue(place(P.tram(W), M, M + 10, 400)),
  "5.14": () => blue(label("TAXI", M, 360, 190, W, { squeeze: 0.9 })),
  "5.15": () => blue(label("P", M, 480, 500, W)),
  "5.16.1": () => crossing(false),
  "5.16.2": () => crossing(true),
  "5.17.1": () => stairs(false, false),
  "5.17.2": () => stairs(false, true),
  "5.17.3": () => stairs(true, false),
  "5.17.4": () => stairs(true, true),
  "5.18": (text = "50") => blue(label(text, M, 410, 300, W, { squeeze: 0.9 })),
  "5.19.1": () => blue(deadEnd),
  "5.19.2": () => blue(deadEndRight),
  "5.19.3": () => blue(g({ transform: `translate(${S} 0) scale(-1 1)` }, deadEndRight)),
  "5.22": (name = "TOSHKENT") => settlement(name, false),
  "5.23": (name = "TOSHKENT") => settlement(name, true),
  "5.33": () => boardSign("STOP"),
  "5.35": () => blue(place(P.homeZone(W), M, M, 440)),
  "5.36": () => ended(place(P.homeZone(W), M, M, 440)),
};
