// Plane geometry of the examination ground: frames, areas and point tests.
// Everything here is pure and allocation-light because the examiner calls it
// many times per simulation step.

/** A point in course metres (x east, y north) or in a piece's local frame. */
export interface Point {
  readonly x: number;
  readonly y: number;
}

/** A position with a heading in radians, counter-clockwise from +x. */
export interface Pose {
  readonly x: number;
  readonly y: number;
  readonly heading: number;
}

export interface Bounds {
  readonly x0: number;
  readonly y0: number;
  readonly x1: number;
  readonly y1: number;
}

export interface RectArea extends Bounds {
  readonly kind: "rect";
}

export type Ring = readonly Point[];

export interface PolyArea {
  readonly kind: "poly";
  readonly points: Ring;
  readonly holes?: readonly Ring[];
}

/** Annular sector: angles in radians, `sweep` signed (positive counter-clockwise). */
export interface RingArea {
  readonly kind: "ring";
  readonly cx: number;
  readonly cy: number;
  readonly r0: number;
  readonly r1: number;
  readonly from: number;
  readonly sweep: number;
}

export type Area = RectArea | PolyArea | RingArea;

export interface Segment {
  readonly a: Point;
  readonly b: Point;
}

/** Plan drawings are stored in units of 0.6 m. */
export const PLAN_UNIT = 0.6;

export function scale(plan: number): number {
  return plan * PLAN_UNIT;
}

export function scalePoint(p: Point): Point {
  return { x: scale(p.x), y: scale(p.y) };
}

const TAU = 2 * Math.PI;

/** Wraps an angle (usually a heading difference) into (−π, π]. */
export function wrapHeading(angle: number): number {
  const w = Math.atan2(Math.sin(angle), Math.cos(angle));
  return w === -Math.PI ? Math.PI : w;
}

export function toWorld(pose: Pose, local: Point): Point {
  const c = Math.cos(pose.heading);
  const s = Math.sin(pose.heading);
  return { x: pose.x + local.x * c - local.y * s, y: pose.y + local.x * s + local.y * c };
}

export function toLocal(pose: Pose, point: Point): Point {
  const c = Math.cos(pose.heading);
  const s = Math.sin(pose.heading);
  const dx = point.x - pose.x;
  const dy = point.y - pose.y;
  return { x: dx * c + dy * s, y: -dx * s + dy * c };
}

/** A pose given in `pose`'s frame, expressed in course coordinates (headings added, not wrapped). */
export function composePose(pose: Pose, local: Pose): Pose {
  const p = toWorld(pose, local);
  return { x: p.x, y: p.y, heading: pose.heading + local.heading };
}

/** A course pose expressed in `pose`'s frame; the heading difference is wrapped. */
export function relativePose(pose: Pose, world: Pose): Pose {
  const p = toLocal(pose, world);
  return { x: p.x, y: p.y, heading: wrapHeading(world.heading - pose.heading) };
}

export function rect(x0: number, y0: number, x1: number, y1: number): RectArea {
  return { kind: "rect", x0: Math.min(x0, x1), y0: Math.min(y0, y1), x1: Math.max(x0, x1), y1: Math.max(y0, y1) };
}

export function insideRect(r: Bounds, p: Point, margin = 0): boolean {
  return p.x >= r.x0 - margin && p.x <= r.x1 + margin && p.y >= r.y0 - margin && p.y <= r.y1 + margin;
}

const boundsCache = new WeakMap<object, Bounds>();

/** Bounding box of a point list; computed once per list (by identity). */
export function polygonBounds(points: Ring): Bounds {
  let b = boundsCache.get(points);
  if (!b) {
    b = pointsBounds(points);
    boundsCache.set(points, b);
  }
  return b;
}

export function pointsBounds(points: Iterable<Point>): Bounds {
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  for (const p of points) {
    if (p.x < x0) x0 = p.x;
    if (p.x > x1) x1 = p.x;
    if (p.y < y0) y0 = p.y;
    if (p.y > y1) y1 = p.y;
  }
  return { x0, y0, x1, y1 };
}

/** Even-odd crossing rule, after a cached bounding-box test. */
export function insidePolygon(points: Ring, p: Point): boolean {
  if (!insideRect(polygonBounds(points), p)) return false;
  let inside = false;
  const n = points.length;
  for (let i = 0, j = n - 1; i < n; j = i++) {
    const a = points[i]!;
    const b = points[j]!;
    if (a.y > p.y !== b.y > p.y && p.x < ((b.x - a.x) * (p.y - a.y)) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

export function segmentDistance(a: Point, b: Point, p: Point): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const len2 = dx * dx + dy * dy;
  let t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return Math.hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

/** Distance to the nearest edge of the closed outline; Infinity outside its box grown by `margin`. */
export function polygonDistance(points: Ring, p: Point, margin: number): number {
  if (!insideRect(polygonBounds(points), p, margin)) return Infinity;
  let best = Infinity;
  const n = points.length;
  for (let i = 0, j = n - 1; i < n; j = i++) {
    const d = segmentDistance(points[j]!, points[i]!, p);
    if (d < best) best = d;
  }
  return best;
}

function nearEdge(points: Ring, p: Point, margin: number): boolean {
  return margin > 0 && polygonDistance(points, p, margin) <= margin;
}

function insidePoly(area: PolyArea, p: Point, margin: number): boolean {
  if (!insidePolygon(area.points, p) && !nearEdge(area.points, p, margin)) return false;
  for (const hole of area.holes ?? []) {
    if (insidePolygon(hole, p) && !nearEdge(hole, p, margin)) return false;
  }
  return true;
}

function insideRing(area: RingArea, p: Point, margin: number): boolean {
  const dx = p.x - area.cx;
  const dy = p.y - area.cy;
  const d = Math.hypot(dx, dy);
  if (d < area.r0 - margin || d > area.r1 + margin) return false;
  let a = Math.atan2(dy, dx) - area.from;
  if (area.sweep < 0) a = -a;
  a = ((a % TAU) + TAU) % TAU;
  const slack = d > 0 ? margin / d : 0;
  return a <= Math.abs(area.sweep) + slack || a >= TAU - slack;
}

export function insideArea(area: Area, p: Point, margin = 0): boolean {
  switch (area.kind) {
    case "rect":
      return insideRect(area, p, margin);
    case "poly":
      return insidePoly(area, p, margin);
    case "ring":
      return insideRing(area, p, margin);
  }
}

/** The anything-with-a-frame-and-areas view of a route piece that `onPiece` needs. */
export interface PlacedAreas {
  readonly origin: Pose;
  readonly areas: readonly Area[];
}

export function onPiece(piece: PlacedAreas, p: Point, margin = 0): boolean {
  const local = toLocal(piece.origin, p);
  for (const area of piece.areas) if (insideArea(area, local, margin)) return true;
  return false;
}

function ringPoint(area: RingArea, r: number, angle: number): Point {
  return { x: area.cx + r * Math.cos(angle), y: area.cy + r * Math.sin(angle) };
}

export function areaCorners(area: Area): Point[] {
  switch (area.kind) {
    case "rect":
      return [
        { x: area.x0, y: area.y0 },
        { x: area.x1, y: area.y0 },
        { x: area.x1, y: area.y1 },
        { x: area.x0, y: area.y1 },
      ];
    case "poly":
      return [...area.points];
    case "ring": {
      const out: Point[] = [];
      for (let i = 0; i <= 8; i++) {
        const angle = area.from + (area.sweep * i) / 8;
        out.push(ringPoint(area, area.r0, angle), ringPoint(area, area.r1, angle));
      }
      return out;
    }
  }
}

function closedEdges(points: Ring, out: Segment[]): void {
  for (let i = 0; i < points.length; i++) out.push({ a: points[i]!, b: points[(i + 1) % points.length]! });
}

function arcEdges(area: RingArea, r: number, out: Segment[]): void {
  const n = Math.max(4, Math.ceil((Math.abs(area.sweep) * r) / 0.8));
  let prev = ringPoint(area, r, area.from);
  for (let i = 1; i <= n; i++) {
    const next = ringPoint(area, r, area.from + (area.sweep * i) / n);
    out.push({ a: prev, b: next });
    prev = next;
  }
}

export function areaEdges(area: Area): Segment[] {
  const out: Segment[] = [];
  switch (area.kind) {
    case "rect":
      closedEdges(areaCorners(area), out);
      break;
    case "poly":
      closedEdges(area.points, out);
      for (const hole of area.holes ?? []) closedEdges(hole, out);
      break;
    case "ring": {
      const end = area.from + area.sweep;
      arcEdges(area, area.r0, out);
      arcEdges(area, area.r1, out);
      out.push({ a: ringPoint(area, area.r0, area.from), b: ringPoint(area, area.r1, area.from) });
      out.push({ a: ringPoint(area, area.r0, end), b: ringPoint(area, area.r1, end) });
      break;
    }
  }
  return out;
}
