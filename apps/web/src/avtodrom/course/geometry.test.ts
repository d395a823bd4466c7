import { describe, expect, it } from "vitest";
import {
  areaCorners,
  areaEdges,
  composePose,
  insideArea,
  insidePolygon,
  insideRect,
  onPiece,
  polygonDistance,
  rect,
  relativePose,
  scale,
  toLocal,
  toWorld,
  wrapHeading,
  type PolyArea,
  type RingArea,
} from "./geometry.ts";

const square = (x0: number, y0: number, x1: number, y1: number) => [
  { x: x0, y: y0 },
  { x: x1, y: y0 },
  { x: x1, y: y1 },
  { x: x0, y: y1 },
];

describe("frames", () => {
  const pose = { x: 10, y: -4, heading: Math.PI / 2 };

  it("scales plan units to metres", () => {
    expect(scale(16.46)).toBeCloseTo(9.876, 9);
  });

  it("maps local forward and left onto the pose's heading", () => {
    const p = toWorld(pose, { x: 2, y: 1 });
    expect(p.x).toBeCloseTo(9, 12);
    expect(p.y).toBeCloseTo(-2, 12);
    const back = toLocal(pose, p);
    expect(back.x).toBeCloseTo(2, 12);
    expect(back.y).toBeCloseTo(1, 12);
  });

  it("adds headings when composing and wraps them when relating", () => {
    const world = composePose({ x: 0, y: 0, heading: 3 }, { x: 1, y: 0, heading: 3 });
    expect(world.heading).toBe(6);
    const rel = relativePose({ x: 0, y: 0, heading: -3 }, { x: 0, y: 0, heading: 3 });
    expect(rel.heading).toBeCloseTo(6 - 2 * Math.PI, 12);
  });

  it.each([
    [0, 0],
    [Math.PI, Math.PI],
    [-Math.PI, Math.PI],
    [(3 * Math.PI) / 2, -Math.PI / 2],
    [5 * Math.PI, Math.PI],
    [-0.5, -0.5],
  ])("wraps %f into (−π, π] as %f", (a, w) => {
    expect(wrapHeading(a)).toBeCloseTo(w, 12);
  });
});

describe("rect", () => {
  const r = rect(0, 0, 4, 2);
  it.each([
    [{ x: 4.5, y: 1 }, 0, false],
    [{ x: 4.5, y: 1 }, 1, true],
    [{ x: 3.95, y: 1.95 }, 0, true],
    [{ x: 3.95, y: 1.95 }, -0.075, false],
    [{ x: 3.9, y: 1.9 }, -0.075, true],
  ])("%o with margin %f is inside: %s", (p, m, inside) => {
    expect(insideRect(r, p, m)).toBe(inside);
    expect(insideArea(r, p, m)).toBe(inside);
  });
});

describe("poly", () => {
  const area: PolyArea = { kind: "poly", points: square(0, 0, 10, 10), holes: [square(4, 4, 6, 6)] };
  it.each([
    ["inside the outline", { x: 1, y: 1 }, 0, true],
    ["inside the hole", { x: 5, y: 5 }, 0, false],
    ["deep in the hole even with a margin", { x: 5, y: 5 }, 0.5, false],
    ["inside the hole within the margin of its edge", { x: 4.2, y: 5 }, 0.3, true],
    ["outside the outline", { x: 10.2, y: 5 }, 0, false],
    ["outside the outline within the margin", { x: 10.2, y: 5 }, 0.3, true],
    ["outside beyond the margin", { x: 10.5, y: 5 }, 0.3, false],
  ])("%s", (_, p, m, inside) => {
    expect(insideArea(area, p, m)).toBe(inside);
  });

  it("uses the even-odd rule on a concave outline", () => {
    const u = [
      { x: 0, y: 0 },
      { x: 3, y: 0 },
      { x: 3, y: 3 },
      { x: 2, y: 3 },
      { x: 2, y: 1 },
      { x: 1, y: 1 },
      { x: 1, y: 3 },
      { x: 0, y: 3 },
    ];
    expect(insidePolygon(u, { x: 1.5, y: 2 })).toBe(false);
    expect(insidePolygon(u, { x: 0.5, y: 2 })).toBe(true);
  });

  it("measures the distance to the nearest edge, infinite outside the grown box", () => {
    const pts = square(0, 0, 10, 10);
    expect(polygonDistance(pts, { x: 3, y: 5 }, 0)).toBeCloseTo(3, 12);
    expect(polygonDistance(pts, { x: 11, y: 5 }, 2)).toBeCloseTo(1, 12);
    expect(polygonDistance(pts, { x: 13, y: 5 }, 2)).toBe(Infinity);
  });
});

describe("ring", () => {
  // A quarter from east to north, radii 4 … 6.
  const ccw: RingArea = { kind: "ring", cx: 0, cy: 0, r0: 4, r1: 6, from: 0, sweep: Math.PI / 2 };
  // The same quarter, swept clockwise from north to east.
  const cw: RingArea = { ...ccw, from: Math.PI / 2, sweep: -Math.PI / 2 };
  const polar = (r: number, a: number) => ({ x: r * Math.cos(a), y: r * Math.sin(a) });

  it.each([
    ["in the middle", polar(5, 0.7), 0, true],
    ["inside the inner radius", polar(3.9, 0.7), 0, false],
    ["inside the inner radius within the margin", polar(3.9, 0.7), 0.2, true],
    ["beyond the outer radius", polar(6.1, 0.7), 0, false],
    ["just past the sweep's end", polar(5, Math.PI / 2 + 0.01), 0, false],
    ["just past the end, excess below margin / distance", polar(5, Math.PI / 2 + 0.01), 0.1, true],
    ["past the end, excess above margin / distance", polar(5, Math.PI / 2 + 0.03), 0.1, false],
    ["just before the start within the margin", polar(5, -0.01), 0.1, true],
    ["opposite side", polar(5, Math.PI + 0.7), 0.1, false],
  ])("%s", (_, p, m, inside) => {
    expect(insideArea(ccw, p, m)).toBe(inside);
    expect(insideArea(cw, p, m)).toBe(inside);
  });
});

describe("edges and corners", () => {
  it("gives four sides and corners of a rect", () => {
    const r = rect(0, 0, 2, 1);
    expect(areaCorners(r)).toHaveLength(4);
    expect(areaEdges(r).map((s) => Math.hypot(s.b.x - s.a.x, s.b.y - s.a.y))).toEqual([2, 1, 2, 1]);
  });

  it("closes the outline and every hole of a poly", () => {
    const area: PolyArea = { kind: "poly", points: square(0, 0, 10, 10), holes: [square(4, 4, 6, 6)] };
    const edges = areaEdges(area);
    expect(edges).toHaveLength(8);
    expect(edges[3]).toEqual({ a: { x: 0, y: 10 }, b: { x: 0, y: 0 } });
  });

  it("splits ring arcs into chords of at most 0.8 m and adds the radial ends", () => {
    const ring: RingArea = { kind: "ring", cx: 0, cy: 0, r0: 0, r1: 10, from: 0, sweep: -Math.PI / 2 };
    const edges = areaEdges(ring);
    // inner arc 4 chords (radius 0), outer ⌈π/2 × 10 / 0.8⌉ = 20 chords, two ends
    expect(edges).toHaveLength(4 + 20 + 2);
    const corners = areaCorners(ring);
    expect(corners).toHaveLength(18);
    expect(corners[17]!.x).toBeCloseTo(0, 9);
    expect(corners[17]!.y).toBeCloseTo(-10, 9);
  });
});

describe("onPiece", () => {
  it("takes the point into the piece's frame first", () => {
    const piece = { origin: { x: 5, y: 5, heading: Math.PI }, areas: [rect(0, -1, 4, 1)] };
    expect(onPiece(piece, { x: 3, y: 5.5 })).toBe(true);
    expect(onPiece(piece, { x: 7, y: 5 })).toBe(false);
    expect(onPiece(piece, { x: 5.4, y: 5 }, 0.5)).toBe(true);
  });
});
