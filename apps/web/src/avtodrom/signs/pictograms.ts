// Pictograms of the sign catalogue, each drawn in a 100 × 100 box in one
// colour (`place` in svg.ts puts them on a sign). Vehicles face left, as on
// the catalogue's signs; callers mirror them where the sign does.
import { circle, g, line, path, poly, rect, type Ink, type Pt } from "./svg.ts";

const strokes = (c: Ink, width: number) => ({
  fill: "none",
  stroke: c,
  "stroke-width": width,
  "stroke-linecap": "round" as const,
  "stroke-linejoin": "round" as const,
});

const solid = (c: Ink) => ({ fill: c, "fill-rule": "evenodd" as const });

/** Passenger car, side view. */
export const carSide = (c: Ink) =>
  path(
    "M4 61 L5 51 Q6 46 13 45 L27 43 L37 31 Q39 29 43 29 L68 29 Q72 29 75 32 L84 43 L92 45 Q97 46 97 51 L97 61 " +
      "Q97 64 94 64 L89 64 A11 11 0 0 0 67 64 L35 64 A11 11 0 0 0 13 64 L7 64 Q4 64 4 61 Z " +
      "M40 34 L32 43 L53 43 L53 34 Z M57 34 L57 43 L78 43 L70 34 Z",
    solid(c),
  ) +
  circle(24, 65, 8.5, { fill: c }) +
  circle(78, 65, 8.5, { fill: c });

/** Passenger car seen from behind. */
export const carBack = (c: Ink) =>
  path(
    "M22 52 L27 30 Q29 24 36 24 L64 24 Q71 24 73 30 L78 52 L86 55 Q90 57 90 62 L90 78 Q90 80 88 80 L12 80 Q10 80 10 78 " +
      "L10 62 Q10 57 14 55 Z M31 50 L34 32 L66 32 L69 50 Z M16 62 L16 69 L28 69 L28 62 Z M72 62 L72 69 L84 69 L84 62 Z",
    solid(c),
  ) +
  path("M14 78 L14 90 Q14 92 16 92 L26 92 Q28 92 28 90 L28 78 Z M72 78 L72 90 Q72 92 74 92 L84 92 Q86 92 86 90 L86 78 Z", {
    fill: c,
  });

/** Lorry seen from the front: the cab under the top of its body. */
export const truckBack = (c: Ink) =>
  path("M10 6 Q10 4 12 4 L88 4 Q90 4 90 6 L90 32 L10 32 Z", { fill: c }) +
  path(
    "M20 37 L80 37 Q84 37 84 41 L84 82 L16 82 L16 41 Q16 37 20 37 Z M24 44 L76 44 L76 62 L24 62 Z " +
      "M22 70 L32 70 L32 76 L22 76 Z M68 70 L78 70 L78 76 L68 76 Z",
    solid(c),
  ) +
  path("M10 82 L90 82 L90 89 L10 89 Z M16 89 L16 97 L30 97 L30 89 Z M70 89 L70 97 L84 97 L84 89 Z", { fill: c });

/** Lorry, side view. */
export const truckSide = (c: Ink) =>
  path(
    "M3 66 L3 46 Q3 42 6 40 L12 31 Q14 28 18 28 L31 28 L31 66 Z M9 44 L15 34 L26 34 L26 44 Z",
    solid(c),
  ) +
  path("M34 14 L97 14 L97 60 L34 60 Z M3 60 L97 60 L97 68 L3 68 Z", { fill: c }) +
  path("M11 68 A10 10 0 0 0 31 68 Z M67 68 A10 10 0 0 0 87 68 Z", { fill: c }) +
  circle(21, 70, 9, { fill: c }) +
  circle(77, 70, 9, { fill: c });

/** Motorcycle, side view. */
export const motorcycle = (c: Ink) =>
  circle(19, 66, 14, strokes(c, 6)) +
  circle(81, 66, 14, strokes(c, 6)) +
  path("M30 52 L42 42 L66 42 L74 50 L60 60 L40 60 Z", { fill: c }) +
  path("M44 40 Q52 32 64 36 L66 42 L44 42 Z", { fill: c }) +
  line(
    [
      [81, 66],
      [72, 40],
      [66, 30],
    ],
    strokes(c, 6),
  ) +
  line(
    [
      [60, 28],
      [72, 28],
    ],
    strokes(c, 6),
  ) +
  line(
    [
      [19, 66],
      [36, 54],
    ],
    strokes(c, 6),
  ) +
  path("M20 46 L40 46 L36 52 L16 52 Z", { fill: c });

/** Bicycle, side view (no rider). */
export const bicycle = (c: Ink) => {
  const rear: Pt = [22, 64];
  const front: Pt = [78, 64];
  const crank: Pt = [47, 64];
  const seat: Pt = [40, 38];
  const head: Pt = [70, 38];
  return (
    circle(rear[0], rear[1], 17, strokes(c, 5)) +
    circle(front[0], front[1], 17, strokes(c, 5)) +
    line([rear, crank, seat, rear], strokes(c, 5)) +
    line([seat, head, crank], strokes(c, 5)) +
    line([front, head, [66, 28]], strokes(c, 5)) +
    line(
      [
        [61, 28],
        [72, 28],
      ],
      strokes(c, 5),
    ) +
    line(
      [
        [32, 34],
        [46, 34],
      ],
      strokes(c, 6),
    ) +
    circle(crank[0], crank[1], 5, { fill: c })
  );
};

/** A walking person facing right. */
export const walker = (c: Ink) =>
  circle(56, 11, 8.5, { fill: c }) +
  line(
    [
      [55, 26],
      [49, 55],
    ],
    strokes(c, 14),
  ) +
  line(
    [
      [49, 55],
      [39, 72],
      [31, 91],
    ],
    strokes(c, 11),
  ) +
  line(
    [
      [49, 55],
      [59, 73],
      [67, 91],
    ],
    strokes(c, 11),
  ) +
  line(
    [
      [54, 29],
      [44, 43],
      [38, 54],
    ],
    strokes(c, 8),
  ) +
  line(
    [
      [55, 29],
      [63, 42],
      [71, 49],
    ],
    strokes(c, 8),
  );

/** Two running children, the smaller in front (right). */
export const children = (c: Ink) =>
  g({ transform: "translate(-8 0)" }, walker(c)) +
  g({ transform: "translate(44 28) scale(0.7)" }, walker(c));

/** Zebra stripes under a walking person (pedestrian crossings). */
export const crossingWalker = (c: Ink) =>
  g({ transform: "translate(6 0) scale(0.82)" }, walker(c)) +
  path("M6 84 L22 84 L16 96 L0 96 Z M30 84 L46 84 L40 96 L24 96 Z M54 84 L70 84 L64 96 L48 96 Z M78 84 L94 84 L88 96 L72 96 Z", {
    fill: c,
  });

/** Steam locomotive facing left. */
export const locomotive = (c: Ink) =>
  path(
    "M6 62 L6 44 Q6 38 12 38 L56 38 L56 22 L92 22 L92 62 Z M64 28 L64 40 L84 40 L84 28 Z",
    solid(c),
  ) +
  path("M14 38 L14 26 L12 20 L26 20 L24 26 L24 38 Z M36 38 Q36 30 42 30 Q48 30 48 38 Z M54 18 L96 18 L96 24 L54 24 Z", {
    fill: c,
  }) +
  path("M2 62 L98 62 L98 68 L2 68 Z M4 66 L0 76 L10 76 Z", { fill: c }) +
  circle(22, 76, 9, { fill: c }) +
  circle(46, 76, 9, { fill: c }) +
  circle(76, 74, 12, { fill: c });

/** Tram seen from the front, with its pantograph. */
export const tram = (c: Ink) =>
  line(
    [
      [30, 4],
      [70, 4],
    ],
    strokes(c, 4),
  ) +
  line(
    [
      [36, 4],
      [60, 18],
      [44, 18],
    ],
    strokes(c, 4),
  ) +
  path(
    "M22 24 Q22 18 30 18 L70 18 Q78 18 78 24 L82 84 Q82 88 78 88 L22 88 Q18 88 18 84 Z M28 30 L72 30 L74 58 L26 58 Z " +
      "M28 70 A5 5 0 1 0 28.1 70 Z M72 70 A5 5 0 1 0 72.1 70 Z",
    solid(c),
  ) +
  path("M24 88 L24 96 L36 96 L36 88 Z M64 88 L64 96 L76 96 L76 88 Z", { fill: c });

/** Bus, side view facing left. */
export const busSide = (c: Ink) =>
  path(
    "M4 66 L4 26 Q4 20 10 20 L92 20 Q97 20 97 26 L97 66 Z M10 28 L10 46 L22 46 L22 28 Z M27 28 L27 46 L43 46 L43 28 Z " +
      "M48 28 L48 46 L64 46 L64 28 Z M69 28 L69 46 L90 46 L90 28 Z",
    solid(c),
  ) +
  path("M13 66 A10 10 0 0 0 33 66 Z M69 66 A10 10 0 0 0 89 66 Z", { fill: c }) +
  circle(23, 68, 9, { fill: c }) +
  circle(79, 68, 9, { fill: c });

/** Tractor facing left. */
export const tractor = (c: Ink) =>
  circle(70, 66, 20, strokes(c, 8)) +
  circle(70, 66, 5, { fill: c }) +
  circle(20, 74, 11, strokes(c, 7)) +
  path("M8 62 L8 48 Q8 44 12 44 L50 44 L50 24 Q50 20 54 20 L82 20 L86 44 L92 48 L92 54 L48 54 L40 62 Z M58 26 L58 42 L79 42 L77 26 Z", solid(c)) +
  line(
    [
      [18, 44],
      [18, 30],
    ],
    strokes(c, 5),
  );

/** Lorry towing a two-axle trailer: the road train that 3.7 bans. */
export const truckWithTrailer = (c: Ink) =>
  g({ transform: "translate(0 20) scale(0.6)" }, truckSide(c)) +
  path("M64 30 L98 30 L98 58 L64 58 Z M58 52 L64 52 L64 56 L58 56 Z", { fill: c }) +
  circle(71, 62, 5.4, { fill: c }) +
  circle(90, 62, 5.4, { fill: c });

/** Horse-drawn cart facing left. */
export const horseCart = (c: Ink) =>
  path(
    "M6 26 L14 18 L20 20 L24 30 L44 30 Q52 30 54 36 L54 50 L50 50 L48 40 L46 50 L46 70 L41 70 L41 50 L30 50 L27 70 L22 70 " +
      "L23 48 Q18 44 17 36 L14 34 L8 34 Q4 32 6 26 Z",
    { fill: c },
  ) +
  path("M56 34 L96 34 L96 54 L56 54 Z M44 40 L58 40 L58 44 L44 44 Z", { fill: c }) +
  circle(78, 62, 11, strokes(c, 5)) +
  circle(78, 62, 3, { fill: c });

/** Cow facing left. */
export const cow = (c: Ink) =>
  path(
    "M4 46 L5 36 L10 26 L7 16 L14 22 L21 22 L27 15 L25 26 L31 31 L84 30 Q92 31 93 39 L94 60 L89 60 L89 86 L82 86 L80 63 " +
      "L42 64 L40 86 L33 86 L31 61 Q24 57 20 52 L12 52 Z",
    { fill: c },
  ) +
  line(
    [
      [93, 40],
      [98, 66],
    ],
    strokes(c, 3),
  );

/** Leaping deer facing left. */
export const deer = (c: Ink) =>
  path(
    "M10 40 L18 30 L22 32 L30 28 L34 34 L40 46 L70 44 Q84 42 88 36 L92 38 Q92 48 86 52 L96 74 L90 76 L78 58 L72 60 L84 84 L78 86 " +
      "L62 62 L46 62 L34 78 L30 74 L38 60 Q34 58 32 50 L22 46 Q14 48 10 40 Z",
    { fill: c },
  ) +
  line(
    [
      [26, 28],
      [22, 16],
      [14, 8],
    ],
    strokes(c, 3.5),
  ) +
  line(
    [
      [22, 16],
      [30, 6],
    ],
    strokes(c, 3.5),
  ) +
  line(
    [
      [30, 26],
      [34, 14],
      [28, 4],
    ],
    strokes(c, 3.5),
  ) +
  line(
    [
      [34, 14],
      [42, 8],
    ],
    strokes(c, 3.5),
  );

/** A worker digging beside a heap. */
export const roadWorks = (c: Ink) =>
  circle(44, 16, 8, { fill: c }) +
  line(
    [
      [42, 28],
      [34, 54],
    ],
    strokes(c, 12),
  ) +
  line(
    [
      [34, 54],
      [20, 68],
      [18, 88],
    ],
    strokes(c, 10),
  ) +
  line(
    [
      [34, 54],
      [44, 70],
      [40, 88],
    ],
    strokes(c, 10),
  ) +
  line(
    [
      [41, 32],
      [56, 44],
      [66, 50],
    ],
    strokes(c, 7),
  ) +
  line(
    [
      [40, 34],
      [52, 54],
    ],
    strokes(c, 7),
  ) +
  line(
    [
      [48, 34],
      [74, 78],
    ],
    strokes(c, 4),
  ) +
  path("M68 76 L80 72 L84 82 L72 86 Z", { fill: c }) +
  path("M62 92 Q76 70 98 92 Z", { fill: c }) +
  path("M4 92 L98 92 L98 96 L4 96 Z", { fill: c });

/** Rocks falling from a cliff on the right. */
export const fallingRocks = (c: Ink) =>
  path("M60 4 L98 4 L98 96 L46 96 L56 70 L50 50 Z", { fill: c }) +
  path("M30 26 L40 22 L44 32 L34 36 Z M14 48 L28 44 L32 58 L18 62 Z M26 74 L40 70 L44 84 L30 88 Z M6 84 L14 82 L16 90 L8 92 Z", {
    fill: c,
  });

/** Wind sock blowing to the right from a mast on the left. */
export const windSock = (c: Ink) =>
  line(
    [
      [14, 96],
      [14, 10],
    ],
    strokes(c, 6),
  ) +
  path("M17 14 L88 26 L88 46 L17 58 Z M38 20 L38 54 L52 52 L52 22 Z M66 26 L66 48 L76 46 L76 28 Z", solid(c));

/** Aeroplane flying left, seen from below. */
export const aeroplane = (c: Ink) =>
  path(
    "M4 50 Q4 44 14 44 L44 44 L64 12 L74 12 L62 44 L84 44 L92 30 L98 30 L94 50 L98 70 L92 70 L84 56 L62 56 L74 88 L64 88 L44 56 L14 56 Q4 56 4 50 Z",
    { fill: c },
  );

/** A tunnel portal. */
export const tunnel = (c: Ink) =>
  path("M2 92 L2 40 Q2 8 50 8 Q98 8 98 40 L98 92 L78 92 L78 46 Q78 26 50 26 Q22 26 22 46 L22 92 Z", { fill: c }) +
  path("M30 92 L44 50 L56 50 L70 92 Z", { fill: c });

/** Traffic light housing: the colours are drawn by the caller. */
export const trafficLightHousing = (c: Ink) => path("M34 2 L66 2 Q72 2 72 8 L72 92 Q72 98 66 98 L34 98 Q28 98 28 92 L28 8 Q28 2 34 2 Z", { fill: c });

/** Bascule bridge with a raised leaf over water. */
export const drawbridge = (c: Ink) =>
  path("M2 54 L42 54 L42 64 L2 64 Z M60 54 L98 54 L98 64 L60 64 Z M30 64 L40 64 L40 76 L30 76 Z M62 64 L72 64 L72 76 L62 76 Z", {
    fill: c,
  }) +
  path("M40 52 L70 14 L79 21 L49 59 Z", { fill: c }) +
  path("M2 82 Q14 76 26 82 Q38 88 50 82 Q62 76 74 82 Q86 88 98 82 L98 90 Q86 96 74 90 Q62 84 50 90 Q38 96 26 90 Q14 84 2 90 Z", {
    fill: c,
  });

/** Car running off a quay into water. */
export const quay = (c: Ink) =>
  path("M2 50 L40 50 L40 96 L2 96 Z", { fill: c }) +
  g({ transform: "translate(62 52) rotate(40) scale(0.78) translate(-50 -50)" }, carSide(c)) +
  path("M42 86 Q56 80 70 86 Q84 92 98 86 L98 94 Q84 100 70 94 Q56 88 42 94 Z", { fill: c });

/** Car skidding, with its swerving tracks. */
export const skiddingCar = (c: Ink) =>
  g({ transform: "translate(50 32) rotate(-14) scale(0.74) translate(-50 -50)" }, carBack(c)) +
  path("M34 66 Q22 76 34 84 Q46 92 32 99", strokes(c, 4.5)) +
  path("M64 62 Q52 74 64 82 Q76 90 62 99", strokes(c, 4.5));

/** Stones thrown up by a car's wheel. */
export const gravel = (c: Ink) =>
  g({ transform: "translate(-2 0) scale(0.78) translate(8 4)" }, carSide(c)) +
  path("M70 72 L76 68 L80 74 L74 78 Z M80 60 L86 56 L90 62 L84 66 Z M86 78 L94 74 L97 82 L89 86 Z M64 84 L70 82 L72 88 L66 90 Z", {
    fill: c,
  }) +
  path("M2 92 L98 92 L98 96 L2 96 Z", { fill: c });

/** Humps of an uneven road. */
export const roughRoad = (c: Ink) => path("M2 80 L14 80 Q26 40 38 80 L62 80 Q74 40 86 80 L98 80 L98 92 L2 92 Z", { fill: c });

/** Exclamation mark (other dangers). */
export const exclamation = (c: Ink) => path("M41 6 L59 6 L55 68 L45 68 Z", { fill: c }) + circle(50, 85, 9, { fill: c });

/** A horn, its bell opening to the right. */
export const horn = (c: Ink) =>
  path("M4 43 L20 43 Q40 43 60 28 Q76 16 94 10 L94 90 Q76 84 60 72 Q40 57 20 57 L4 57 Z", { fill: c });

/** A lorry carrying dangerous goods (orange plate at its rear). */
export const dangerousGoods = (c: Ink, plate: Ink) =>
  truckBack(c) + path("M34 64 L66 64 L66 80 L34 80 Z", { fill: plate, stroke: c, "stroke-width": 2 });

/** An explosion: the bursting star of flammable and explosive goods. */
export const explosion = (c: Ink) =>
  poly(
    Array.from({ length: 24 }, (_, i): Pt => {
      const r = i % 2 === 0 ? 46 : 20 + (i % 4) * 3;
      const a = (i / 24) * Math.PI * 2 - Math.PI / 2;
      return [50 + r * Math.cos(a), 54 + r * Math.sin(a) * 0.9];
    }),
    { fill: c },
  );

/** A house with a pitched roof, a walking grown-up and child, and a ball: a home zone. */
export const homeZone = (c: Ink) =>
  path("M4 40 L26 20 L48 40 L44 40 L44 70 L8 70 L8 40 Z M18 48 L18 60 L28 60 L28 48 Z", solid(c)) +
  g({ transform: "translate(38 6) scale(0.62)" }, walker(c)) +
  g({ transform: "translate(70 38) scale(0.38)" }, walker(c)) +
  circle(20, 88, 7, { fill: c }) +
  path("M2 96 L98 96 L98 99 L2 99 Z", { fill: c });

/** A camera: the photo and video enforcement signs. */
export const camera = (c: Ink) =>
  path(
    "M8 34 Q8 28 14 28 L30 28 L36 18 L64 18 L70 28 L86 28 Q92 28 92 34 L92 78 Q92 84 86 84 L14 84 Q8 84 8 78 Z " +
      "M50 38 A18 18 0 1 0 50.01 38 Z M50 46 A10 10 0 1 1 49.99 46 Z M76 36 L86 36 L86 42 L76 42 Z",
    solid(c),
  );

/** A banknote over a stack of coins: paid parking. */
export const coins = (c: Ink) =>
  [64, 77, 90].map((y) => rect(14, y, 72, 9, { rx: 4.5, fill: c })).join("") +
  path("M4 8 L96 8 L96 54 L4 54 Z M12 16 L12 46 L88 46 L88 16 Z", solid(c)) +
  circle(50, 31, 10, { fill: c }) +
  circle(24, 31, 4, { fill: c }) +
  circle(76, 31, 4, { fill: c });

/** A parking deck: three floors with a car on each, on pillars above the ground. */
export const parkingDeck = (c: Ink) =>
  [4, 35, 66].map((y) => rect(0, y, 100, 6, { fill: c })).join("") +
  rect(0, 4, 6, 92, { fill: c }) +
  rect(94, 4, 6, 92, { fill: c }) +
  rect(0, 94, 100, 6, { fill: c }) +
  [35, 66, 94].map((floor) => g({ transform: `translate(25 ${floor - 37}) scale(0.5)` }, carSide(c))).join("");

/** The ground with a ramp leading down under it: underground parking. */
export const parkingUnderground = (c: Ink) =>
  rect(0, 26, 100, 8, { fill: c }) +
  path("M8 42 L8 96 L92 96 L92 42 L84 42 L84 88 L16 88 L16 42 Z", { fill: c }) +
  poly(
    [
      [43, 4],
      [57, 4],
      [57, 52],
      [70, 52],
      [50, 78],
      [30, 52],
      [43, 52],
    ],
    { fill: c },
  );
