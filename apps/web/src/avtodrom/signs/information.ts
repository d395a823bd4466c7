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

const LANE: ArrowStyle = { width: 44, headWidth: 120, headLength: 90 };

/** Lane arrows from the bottom edge: straight, a turn off a straight shaft, or both. */
const laneArrow = (x: number, kind: "straight" | "left" | "right" | "straight-right") => {
  const bottom = 540;
  const top = 150;
  const turnY = 330;
  const up = arrow(`M${x} ${bottom} V ${top + 70}`, [x, top + 70], 90, LANE, W);
  const turn = (dir: 1 | -1) =>
    arrow(`M${x} ${bottom} V ${turnY + 50} Q${x} ${turnY} ${x + dir * 50} ${turnY} H ${x + dir * 70}`, [x + dir * 70, turnY], dir === 1 ? 0 : 180, LANE, W);
  if (kind === "straight") return up;
  if (kind === "left") return turn(-1);
  if (kind === "right") return turn(1);
  return up + turn(1);
};

/** The white lane line between the lanes of a lane sign. */
const laneLine = (x: number) => rect(x - 6, 60, 12, 480, { fill: W });

/** A lane kept for route vehicles: the bus above an arrow, beside the general lane. */
const routeLane = place(P.busSide(W), 430, 200, 170) + arrow("M430 520 V 330", [430, 330], 90, LANE, W);

/** A road with a route-vehicle lane: the general lane on the left, the kept lane on the right. */
const routeRoad = laneArrow(170, "straight") + rect(297, 60, 12, 480, { fill: W }) + routeLane;

/** Joining a road with a route-vehicle lane: our way turns into the general lane, the buses run the other way above it. */
const routeRoadJoin =
  arrow("M180 540 V 440 Q180 390 230 390 H 430", [430, 390], 0, LANE, W) +
  rect(60, 290, 480, 12, { fill: W }) +
  place(P.busSide(W), 360, 180, 140) +
  arrow("M250 200 H 170", [170, 200], 180, LANE, W);

/** A turning space: the turning arrow above its length. */
const turnRoundZone = (text: string) =>
  panelSign(600, 780, turnRound + rect(60, 600, 480, 6, { fill: W }) + label(text, M, 720, 120, W, { squeeze: 0.9, maxWidth: 440 }));

/** The number of a road on a blue board, with an arrow for the way it goes. */
const roadNumber = (text: string, way?: "right") =>
  panelSign(
    800,
    360,
    label(text, way ? 330 : 400, 240, 180, W, { squeeze: 0.9, maxWidth: way ? 480 : 640 }) +
      (way ? arrow("M600 180 H 700", [700, 180], 0, { width: 40, headWidth: 110, headLength: 80 }, W) : ""),
  );

/** The recommended way for lorries: a lorry and the arrow of its way. */
const lorryWay = (way: "straight" | "right" | "left") => {
  const style: ArrowStyle = { width: 52, headWidth: 140, headLength: 100 };
  const pointer =
    way === "straight"
      ? arrow("M560 470 V 210", [560, 210], 90, style, W)
      : way === "right"
        ? arrow("M520 470 V 340 Q520 290 570 290 H 600", [600, 290], 0, style, W)
        : arrow("M640 470 V 340 Q640 290 590 290 H 560", [560, 290], 180, style, W);
  return panelSign(760, 560, place(P.truckSide(W), 250, 290, 330) + pointer);
};

/** The parking sign's P with the kind of parking beside it (paid, multi-storey, underground). */
const parking = (kind: string) => blue(label("P", 180, 440, 400, W) + place(kind, 440, M, 230));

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
  "5.8.1": () =>
    panelSign(
      800,
      600,
      laneArrow(190, "left") + laneLine(290) + laneArrow(400, "straight") + laneLine(510) + laneArrow(590, "straight-right"),
    ),
  "5.8.2": () => blue(g({ transform: "translate(-40 0)" }, laneArrow(M, "straight-right"))),
  "5.10.1": () => blue(routeRoad),
  "5.10.2": () => blue(routeRoadJoin),
  "5.10.3": () => blue(g({ transform: `translate(${S} 0) scale(-1 1)` }, routeRoadJoin)),
  "5.10.4": () => ended(routeRoad),
  "5.11.1": () => blue(turnRound),
  "5.11.2": (text = "150 m") => turnRoundZone(text),
  "5.12": () => blue(place(P.busSide(W), M, M, 440)),
  "5.13": () => blue(place(P.tram(W), M, M + 10, 400)),
  "5.14": () => blue(label("TAXI", M, 360, 190, W, { squeeze: 0.9 })),
  "5.15": () => blue(label("P", M, 480, 500, W)),
  "5.15.1": () => parking(P.coins(W)),
  "5.15.2": () => parking(P.parkingDeck(W)),
  "5.15.3": () => parking(P.parkingUnderground(W)),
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
  "5.28": (text = "25") => plateSign(500, 340, label(text, 250, 230, 190, INK.black, { squeeze: 0.9, maxWidth: 400 })),
  "5.29.1": (text = "M-39") => roadNumber(text),
  "5.29.2": (text = "M-39") => roadNumber(text, "right"),
  "5.30.1": () => lorryWay("straight"),
  "5.30.2": () => lorryWay("right"),
  "5.30.3": () => lorryWay("left"),
  "5.33": () => boardSign("STOP"),
  "5.38": () => blue(place(P.homeZone(W), M, M, 440)),
  "5.39": () => ended(place(P.homeZone(W), M, M, 440)),
  "5.41": () => blue(place(P.camera(W), M, M, 400)),
};
