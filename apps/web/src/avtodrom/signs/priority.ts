// Priority signs (2.x): main road, junctions with a minor road, give way,
// stop, and priority on narrow passages.
import { arrow, type ArrowStyle } from "./arrows.ts";
import { C, DISC, WARN_FIELD, cancelStripes, diamondSign, octagonSign, panelSign, prohibitorySign, triangleSign } from "./frames.ts";
import { INK, g, label, rect } from "./svg.ts";
import type { Catalogue } from "./types.ts";

const { cx, cy } = WARN_FIELD;
const K = INK.black;

/** The main road as a thick bar, minor roads as thin ones: "left", "right" or both. */
function minorRoad(sides: "both" | "left" | "right"): string {
  const main = rect(cx - 32, cy - 150, 64, 300, { fill: K });
  const y = cy - 10;
  const left = sides !== "right" ? rect(cx - 150, y - 18, 150, 36, { fill: K }) : "";
  const right = sides !== "left" ? rect(cx, y - 18, 150, 36, { fill: K }) : "";
  return triangleSign(main + left + right);
}

const PASSAGE: ArrowStyle = { width: 52, headWidth: 140, headLength: 110 };

/** Two opposed arrows; `ours` is the colour of the arrow pointing away (up, on the right). */
const passage = (ours: string, theirs: string) =>
  arrow(`M440 570 V 270`, [440, 270], 90, PASSAGE, ours) + arrow(`M260 130 V 430`, [260, 430], -90, PASSAGE, theirs);

export const prioritySigns: Catalogue = {
  "2.1": () => diamondSign(),
  "2.2": () =>
    diamondSign(
      `<clipPath id="yellow"><polygon points="350,120 580,350 350,580 120,350"/></clipPath>` +
        g({}, cancelStripes(C, C, 460, "url(#yellow)")),
    ),
  "2.3.1": () => minorRoad("both"),
  "2.3.2": () => minorRoad("right"),
  "2.3.3": () => minorRoad("left"),
  "2.4": () => triangleSign("", { down: true }),
  "2.5": () => octagonSign(label("STOP", C, 430, 250, INK.white, { squeeze: 0.86 })),
  "2.6": () => prohibitorySign(passage(INK.red, K)),
  "2.7": () => panelSign(DISC - 100, DISC - 100, g({ transform: "translate(-50 -50)" }, passage(INK.white, INK.red))),
};
