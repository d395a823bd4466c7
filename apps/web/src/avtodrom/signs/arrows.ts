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
function arrowHead(base: Pt, angle: number, style: ArrowStyle, fill: Ink): string {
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

/** Roundabout: three arrows chasing each other anticlockwise. */
export function roundabout(cxr: number, cyr: number, r: number, fill: Ink, style: ArrowStyle): string {
  let out = "";
  for (let i = 0; i < 3; i++) {
    const a0 = (i * 120 + 200) * (Math.PI / 180);
    const a1 = a0 + (80 * Math.PI) / 180;
    const p0: Pt = [cxr + r * Math.cos(a0), cyr - r * Math.sin(a0)];
    const p1: Pt = [cxr + r * Math.cos(a1), cyr - r * Math.sin(a1)];
    const tangent = (a1 * 180) / Math.PI + 90;
    out += arrow(`M${p0[0]} ${p0[1]} A ${r} ${r} 0 0 0 ${p1[0]} ${p1[1]}`, p1, tangent, style, fill);
  }
  return out;
}
