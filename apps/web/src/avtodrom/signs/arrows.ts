// Arrows of the mandatory and information signs: a stroked shaft ending in a
// filled head, all in the sign's own coordinates.
import { path, poly, type Ink, type Pt } from "./svg.ts";

export interface ArrowStyle {
  readonly width: number;
  readonly headWidth: number;
  readonly headLength: number;
}

/** The arrow of the round mandatory signs (700 drawing units). */
export const MANDATORY_ARROW: ArrowStyle = { width: 72, headWidth: 190, headLength: 140 };

/** A head whose base centre is `base`, pointing at `angle` degrees (0 = right, 90 = up). */
export function arrowHead(base: Pt, angle: number, style: ArrowStyle, fill: Ink): string {
  const a = (angle * Math.PI) / 180;
  const dx = Math.cos(a);
  const dy = -Math.sin(a);
  const [x, y] = base;
  const w = style.headWidth / 2;
  return poly(
    [
      [x + dx * style.headLength, y + dy * style.headLength],
      [x - dy * w, y + dx * w],
      [x + dy * w, y - dx * w],
    ],
    { fill, stroke: fill, "stroke-width": 6, "stroke-linejoin": "round" },
  );
}

/** A shaft along the path `d` (which must end at the head's base) and its head. */
export function arrow(d: string, base: Pt, angle: number, style: ArrowStyle, fill: Ink): string {
  return (
    path(d, { fill: "none", stroke: fill, "stroke-width": style.width, "stroke-linejoin": "round" }) +
    arrowHead(base, angle, style, fill)
  );
}

/** Mirrors an x coordinate of a drawing of the given width. */
export const mirrorX = (x: number, width: number) => width - x;
