// Small string builders for the sign drawings. Everything is plain text so the
// drawings can be made in Node (the bank builder) as well as on the page, and
// numbers are rounded so the output is short and byte-stable.

/** The catalogue's sign colours. */
export const INK = {
  red: "#ff0000",
  blue: "#0d69e1",
  yellow: "#ffcc00",
  green: "#008f4c",
  orange: "#ff8c00",
  grey: "#7d7d7d",
  black: "#000000",
  white: "#ffffff",
} as const;

export type Ink = string;

/** Rounds to two decimals and drops trailing zeros. */
function num(value: number): string {
  const rounded = Math.round(value * 100) / 100;
  return Object.is(rounded, -0) ? "0" : String(rounded);
}

type Attrs = Record<string, string | number | undefined>;

function attrs(a: Attrs): string {
  let out = "";
  for (const [key, value] of Object.entries(a)) {
    if (value === undefined) continue;
    out += ` ${key}="${typeof value === "number" ? num(value) : escapeXml(value)}"`;
  }
  return out;
}

function escapeXml(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

function el(name: string, a: Attrs, children = ""): string {
  return children ? `<${name}${attrs(a)}>${children}</${name}>` : `<${name}${attrs(a)}/>`;
}

export const g = (a: Attrs, ...children: string[]) => el("g", a, children.join(""));
export const path = (d: string, a: Attrs = {}) => el("path", { d, ...a });
export const circle = (cx: number, cy: number, r: number, a: Attrs = {}) => el("circle", { cx, cy, r, ...a });
export const rect = (x: number, y: number, width: number, height: number, a: Attrs = {}) =>
  el("rect", { x, y, width, height, ...a });

export type Pt = readonly [number, number];

export function poly(points: readonly Pt[], a: Attrs = {}): string {
  return el("polygon", { points: points.map(([x, y]) => `${num(x)},${num(y)}`).join(" "), ...a });
}

export function line(points: readonly Pt[], a: Attrs = {}): string {
  return el("polyline", { points: points.map(([x, y]) => `${num(x)},${num(y)}`).join(" "), fill: "none", ...a });
}

/** Bold sign lettering, centred on x with its baseline at y. */
export function label(
  text: string,
  x: number,
  y: number,
  size: number,
  fill: Ink,
  options: { squeeze?: number; spacing?: number; maxWidth?: number } = {},
): string {
  const squeeze = options.squeeze ?? 1;
  // Bold Arial figures are about 0.58 em wide; long texts shrink to fit.
  if (options.maxWidth !== undefined) size = Math.min(size, options.maxWidth / (0.58 * text.length * squeeze));
  return el(
    "text",
    {
      transform: squeeze === 1 ? `translate(${num(x)} ${num(y)})` : `translate(${num(x)} ${num(y)}) scale(${num(squeeze)} 1)`,
      "font-family": "Arial, Helvetica, sans-serif",
      "font-weight": "bold",
      "font-size": size,
      "letter-spacing": options.spacing,
      "text-anchor": "middle",
      fill,
    },
    escapeXml(text),
  );
}

/** A complete drawing: the drawing area as the view box, shown 240 px wide. */
export function drawing(width: number, height: number, body: string): string {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${num(width)} ${num(height)}"` +
    ` width="240" height="${num(Math.round((240 * height) / width))}">${body}</svg>`
  );
}

/** The drawing of an id that has none: a valid picture with nothing in it. */
export const EMPTY_DRAWING = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1" width="1" height="1"/>';

/**
 * Places a pictogram drawn in a 100 × 100 box so that its box is centred on
 * (cx, cy) with the given size; `flip` mirrors it left to right.
 */
export function place(pictogram: string, cx: number, cy: number, size: number, flip = false, rotate = 0): string {
  const s = size / 100;
  const parts = [`translate(${num(cx)} ${num(cy)})`];
  if (rotate) parts.push(`rotate(${num(rotate)})`);
  parts.push(`scale(${num(flip ? -s : s)} ${num(s)})`, "translate(-50 -50)");
  return g({ transform: parts.join(" ") }, pictogram);
}
