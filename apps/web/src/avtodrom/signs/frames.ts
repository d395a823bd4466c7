// The sign blanks of the catalogue: each builds a whole drawing from a body
// drawn in the blank's own coordinates. Every blank has a thin black rim
// outside a white edge, as the reflective sheeting of a real sign shows it.
import { INK, circle, drawing, g, label, line, poly, rect, type Ink, type Pt } from "./svg.ts";

// ---------------------------------------------------------------- triangles

export const TRIANGLE = { width: 834.116, height: 734.423, corner: 45 } as const;

const TRI_CORE: readonly Pt[] = [
  [TRIANGLE.width / 2, TRIANGLE.corner],
  [TRIANGLE.corner, TRIANGLE.height - TRIANGLE.corner],
  [TRIANGLE.width - TRIANGLE.corner, TRIANGLE.height - TRIANGLE.corner],
];
const TRI_CENTROID: Pt = [TRIANGLE.width / 2, (TRI_CORE[0]![1] + 2 * TRI_CORE[1]![1]) / 3];
const TRI_INRADIUS = (TRI_CORE[2]![0] - TRI_CORE[1]![0]) / (2 * Math.sqrt(3));

/**
 * The triangle whose edges lie `offset` outside the core triangle, with
 * corners rounded by `corner`; drawn as a shrunk polygon stroked with round
 * joins, which is exactly that shape.
 */
function roundedTriangle(offset: number, corner: number, fill: Ink, down: boolean): string {
  const k = (TRI_INRADIUS + offset - corner) / TRI_INRADIUS;
  const pts = TRI_CORE.map(([x, y]): Pt => {
    const px = TRI_CENTROID[0] + (x - TRI_CENTROID[0]) * k;
    const py = TRI_CENTROID[1] + (y - TRI_CENTROID[1]) * k;
    return [px, down ? TRIANGLE.height - py : py];
  });
  return poly(pts, corner > 0 ? { fill, stroke: fill, "stroke-width": 2 * corner, "stroke-linejoin": "round" } : { fill });
}

/** Where warning pictograms sit: the middle of the white field. */
export const WARN_FIELD = { cx: TRI_CENTROID[0], cy: TRI_CENTROID[1] + 4, size: 420 } as const;

/** A warning triangle (red border, white field); `down` turns it point-down. */
export function triangleSign(body: string, options: { down?: boolean; border?: Ink; field?: Ink } = {}): string {
  const down = options.down ?? false;
  return drawing(
    TRIANGLE.width,
    TRIANGLE.height,
    roundedTriangle(45, 45, INK.black, down) +
      roundedTriangle(43, 43, INK.white, down) +
      roundedTriangle(35, 35, options.border ?? INK.red, down) +
      roundedTriangle(-32, 18, options.field ?? INK.white, down) +
      body,
  );
}

// ------------------------------------------------------------------- discs

export const DISC = 700;
export const C = DISC / 2;
/** The red ring of prohibitory signs: centre line radius and width. */
const RING = { r: 311.13, width: 57.74 } as const;
export const RING_INNER = RING.r - RING.width / 2;

const discBase = () =>
  circle(C, C, 350, { fill: INK.white }) + circle(C, C, 349, { fill: "none", stroke: INK.black, "stroke-width": 2 });

/** Prohibitory: white disc with a red ring; `field` colours the inside. */
export function prohibitorySign(body: string, field: Ink = INK.white): string {
  return drawing(
    DISC,
    DISC,
    discBase() +
      (field === INK.white ? "" : circle(C, C, RING_INNER, { fill: field })) +
      circle(C, C, RING.r, { fill: "none", stroke: INK.red, "stroke-width": RING.width }) +
      body,
  );
}

/**
 * The figure of the speed signs: bold, size 356, baseline through (350, 477),
 * squeezed to 90 % width; three-digit figures are squeezed further so they
 * stay inside the ring, as condensed figures are on real signs.
 */
export function speedFigure(text: string, fill: Ink): string {
  const fits = 450 / (0.556 * 356 * Math.max(1, text.length));
  return label(text, C, 477, 356, fill, { squeeze: Math.min(0.9, fits) });
}

/** Mandatory: a blue field inside a narrow white edge. */
export function mandatorySign(body: string): string {
  return drawing(DISC, DISC, discBase() + circle(C, C, 330, { fill: INK.blue }) + body);
}

/** The band of thin black stripes that cancels a restriction, running from lower left to upper right. */
export function cancelStripes(cx: number, cy: number, length: number, clip?: string): string {
  const d = length / 2 / Math.SQRT2;
  const stripes: string[] = [];
  for (let i = -2; i <= 2; i++) {
    const o = (i * 30) / Math.SQRT2;
    stripes.push(
      line(
        [
          [cx - d + o, cy + d + o],
          [cx + d + o, cy - d + o],
        ],
        { stroke: INK.black, "stroke-width": 12 },
      ),
    );
  }
  return g(clip ? { "clip-path": clip } : {}, ...stripes);
}

/** End of a restriction: white disc, thin black edge, grey body, black stripes. */
export function endSign(body: string): string {
  return drawing(
    DISC,
    DISC,
    discBase() +
      circle(C, C, 318, { fill: "none", stroke: INK.black, "stroke-width": 8 }) +
      g({ fill: INK.grey }, body) +
      `<clipPath id="end-field"><circle cx="350" cy="350" r="314"/></clipPath>` +
      cancelStripes(C, C, 520, "url(#end-field)"),
  );
}

// ----------------------------------------------------------------- octagon

export function octagonSign(body: string): string {
  const ring = (r: number): Pt[] =>
    Array.from({ length: 8 }, (_, i) => {
      const a = Math.PI / 8 + (i * Math.PI) / 4;
      return [C + r * Math.cos(a), C + r * Math.sin(a)] as Pt;
    });
  const R = C / Math.cos(Math.PI / 8);
  return drawing(
    DISC,
    DISC,
    poly(ring(R), { fill: INK.black }) +
      poly(ring(R - 2 / Math.cos(Math.PI / 8)), { fill: INK.white }) +
      poly(ring(R - 16 / Math.cos(Math.PI / 8)), { fill: INK.red }) +
      body,
  );
}

// ----------------------------------------------------------------- diamond

/** The priority diamond: a square on its corner, white edge, yellow middle. */
export function diamondSign(body = ""): string {
  const diamond = (half: number, corner: number, fill: Ink) => {
    const h = half - corner * Math.SQRT2;
    return poly(
      [
        [C, C - h],
        [C + h, C],
        [C, C + h],
        [C - h, C],
      ],
      { fill, stroke: fill, "stroke-width": 2 * corner, "stroke-linejoin": "round" },
    );
  };
  return drawing(
    DISC,
    DISC,
    diamond(350, 30, INK.black) + diamond(348, 28, INK.white) + diamond(250, 14, INK.yellow) + body,
  );
}

// ------------------------------------------------------------- rectangles

/** Corner radius of a rectangular sign of the given size. */
const cornerOf = (width: number, height: number) => (45 / 700) * Math.min(width, 2 * height);

function roundedRect(inset: number, width: number, height: number, fill: Ink): string {
  const r = Math.max(0, cornerOf(width, height) - inset);
  return rect(inset, inset, width - 2 * inset, height - 2 * inset, { rx: r, fill });
}

/** A coloured rectangular sign (information signs): a colour field inside a white edge. */
export function panelSign(width: number, height: number, body: string, field: Ink = INK.blue): string {
  return drawing(
    width,
    height,
    roundedRect(0, width, height, INK.black) +
      roundedRect(2, width, height, INK.white) +
      roundedRect(Math.max(12, width * 0.02), width, height, field) +
      body,
  );
}

/** A white plate with a black frame line (the plates under signs). */
export function plateSign(width: number, height: number, body: string): string {
  const inset = Math.min(width, height) * 0.045;
  const stroke = Math.min(width, height) * 0.03;
  const r = Math.max(0, cornerOf(width, height) - inset);
  return drawing(
    width,
    height,
    roundedRect(0, width, height, INK.black) +
      roundedRect(2, width, height, INK.white) +
      rect(inset, inset, width - 2 * inset, height - 2 * inset, {
        rx: r,
        fill: "none",
        stroke: INK.black,
        "stroke-width": stroke,
      }) +
      body,
  );
}

/** A service sign: blue upright panel with a white square holding the pictogram. */
export const SERVICE = { width: 600, height: 900, box: { x: 70, y: 70, size: 460 } } as const;
export function serviceSign(pictogram: string, below = ""): string {
  const { x, y, size } = SERVICE.box;
  return panelSign(
    SERVICE.width,
    SERVICE.height,
    rect(x, y, size, size, { rx: 12, fill: INK.white }) + pictogram + below,
  );
}

/** The black-framed white boards of the course (start, finish, stop line). */
const BOARD = { width: 1050, height: 350 } as const;
export function boardSign(word: string): string {
  return drawing(
    BOARD.width,
    BOARD.height,
    rect(0, 0, BOARD.width, BOARD.height, { rx: 45, fill: INK.black }) +
      rect(2, 2, BOARD.width - 4, BOARD.height - 4, { rx: 43, fill: INK.white }) +
      rect(22.5, 22.5, BOARD.width - 45, BOARD.height - 45, {
        rx: 22.5,
        fill: "none",
        stroke: INK.black,
        "stroke-width": 25,
      }) +
      label(word, 525, 256, 226, INK.black, { spacing: 8 }),
  );
}
