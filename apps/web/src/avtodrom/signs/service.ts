// Service signs (6.x): black pictograms in the white square of a blue panel.
import { SERVICE, serviceSign } from "./frames.ts";
import * as P from "./pictograms.ts";
import { INK, circle, line, path, place, rect } from "./svg.ts";
import type { Catalogue } from "./types.ts";

const K = INK.black;
const { x, y, size } = SERVICE.box;
const mid = { x: x + size / 2, y: y + size / 2 };

const boxed = (pictogram: string, scale = 0.8) => serviceSign(place(pictogram, mid.x, mid.y, size * scale));

const redCross =
  rect(mid.x - 50, mid.y - 150, 100, 300, { fill: INK.red }) + rect(mid.x - 150, mid.y - 50, 300, 100, { fill: INK.red });

const fuelPump =
  path("M18 92 L18 14 Q18 8 24 8 L58 8 Q64 8 64 14 L64 92 Z M26 18 L26 40 L56 40 L56 18 Z", { fill: K, "fill-rule": "evenodd" }) +
  rect(10, 90, 62, 8, { fill: K }) +
  path("M64 50 L74 50 Q80 50 80 56 L80 78 Q80 84 85 84 Q90 84 90 78 L90 34 L80 22", {
    fill: "none",
    stroke: K,
    "stroke-width": 6,
    "stroke-linejoin": "round",
    "stroke-linecap": "round",
  });

const spanner = path(
  "M70 8 A22 22 0 0 0 52 40 L10 82 Q8 88 12 92 Q16 96 22 90 L64 48 A22 22 0 0 0 94 30 L80 40 L68 34 L66 22 L80 10 Q76 8 70 8 Z",
  { fill: K },
);

const handset = path(
  "M18 14 Q26 6 34 14 L44 28 Q48 34 42 40 L36 46 Q44 60 56 66 L62 60 Q68 54 74 58 L88 68 Q96 76 88 84 L80 92 Q68 100 46 86 Q22 70 10 44 Q4 28 10 22 Z",
  { fill: K },
);

const knifeAndFork =
  path("M30 6 L30 30 M22 6 L22 30 Q22 38 30 40 Q38 38 38 30 L38 6 M30 40 L30 94", {
    fill: "none",
    stroke: K,
    "stroke-width": 6,
    "stroke-linecap": "round",
  }) + path("M66 94 L66 6 Q80 14 80 40 L80 56 L66 56", { fill: K, stroke: K, "stroke-width": 6, "stroke-linejoin": "round" });

const tap =
  path("M10 30 L46 30 L46 22 L58 22 L58 30 L78 30 Q92 30 92 44 L92 56 L76 56 L76 46 L10 46 Z", { fill: K }) +
  rect(44, 10, 16, 8, { fill: K }) +
  path("M84 66 Q90 78 84 84 Q78 78 84 66 Z", { fill: K });

const bed =
  rect(6, 30, 8, 60, { fill: K }) +
  rect(14, 62, 80, 14, { fill: K }) +
  rect(86, 62, 8, 28, { fill: K }) +
  circle(26, 52, 9, { fill: K }) +
  path("M38 44 L86 44 Q94 44 94 52 L94 60 L38 60 Z", { fill: K });

const tent = path("M50 10 L94 90 L6 90 Z M50 46 L34 90 L66 90 Z", { fill: K, "fill-rule": "evenodd" });

const wash =
  place(P.carSide(K), 50, 62, 84) +
  [20, 40, 60, 80]
    .map((dx) => path(`M${dx} 8 Q${dx + 6} 18 ${dx} 24 Q${dx - 6} 18 ${dx} 8 Z`, { fill: K }))
    .join("");

const restTree =
  circle(50, 30, 24, { fill: K }) +
  rect(46, 44, 8, 40, { fill: K }) +
  line(
    [
      [14, 86],
      [86, 86],
    ],
    { stroke: K, "stroke-width": 6 },
  );

export const serviceSigns: Catalogue = {
  "6.1": () => serviceSign(redCross),
  "6.2": () => boxed(bed + rect(60, 8, 10, 30, { fill: INK.red }) + rect(50, 18, 30, 10, { fill: INK.red })),
  "6.3": () => boxed(fuelPump),
  "6.4": () => boxed(spanner),
  "6.5": () => boxed(wash),
  "6.6": () => boxed(handset),
  "6.7": () => boxed(knifeAndFork),
  "6.8": () => boxed(tap),
  "6.9": () => boxed(bed),
  "6.10": () => boxed(tent),
  "6.11": () => boxed(restTree),
};
