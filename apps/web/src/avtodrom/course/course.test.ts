import { describe, expect, it } from "vitest";
import { exerciseOrder } from "../route/params.ts";
import { exercisePiece, route, spawnPose } from "../route/route.ts";
import {
  pavedArea,
  rubberLines,
  signPosts,
  signs,
  slabs,
  trafficLights,
  whiteMarkings,
  zebraCrossing,
} from "./course.ts";
import { courseEdges, splitSegment } from "./edges.ts";
import { areaCorners, insideArea, insidePolygon, onPiece, segmentDistance, toWorld, type Area, type Point } from "./geometry.ts";
import { onPaved } from "./paved.ts";
import type { RoutePiece } from "./piece.ts";

/** Points spread over an area every `step` metres (in the area's own frame). */
function samples(area: Area, step: number): Point[] {
  const out: Point[] = [];
  if (area.kind === "ring") {
    const n = Math.max(2, Math.ceil((Math.abs(area.sweep) * area.r1) / step));
    for (let r = area.r0; r <= area.r1 + 1e-9; r += Math.max(step, (area.r1 - area.r0) / 8)) {
      for (let i = 0; i <= n; i++) {
        const a = area.from + (area.sweep * i) / n;
        out.push({ x: area.cx + r * Math.cos(a), y: area.cy + r * Math.sin(a) });
      }
    }
    return out;
  }
  const c = areaCorners(area);
  const x0 = Math.min(...c.map((p) => p.x));
  const x1 = Math.max(...c.map((p) => p.x));
  const y0 = Math.min(...c.map((p) => p.y));
  const y1 = Math.max(...c.map((p) => p.y));
  for (let x = x0; x <= x1 + 1e-9; x += step) for (let y = y0; y <= y1 + 1e-9; y += step) {
    if (insideArea(area, { x, y })) out.push({ x, y });
  }
  return out;
}

const pieceSamples = (piece: RoutePiece) => piece.areas.flatMap((a) => samples(a, 0.5).map((p) => toWorld(piece.origin, p)));
const onRoute = (p: Point, margin: number) => route.some((piece) => onPiece(piece, p, margin));
const islands = pavedArea.holes ?? [];

describe("survey data agrees with the route", () => {
  it("paves every track point and the whole area of every route piece", () => {
    const off: string[] = [];
    route.forEach((piece, i) => {
      for (const p of [...piece.track.map((q) => toWorld(piece.origin, q)), ...pieceSamples(piece)]) {
        if (!onPaved(p)) off.push(`${i}: ${p.x.toFixed(2)}, ${p.y.toFixed(2)}`);
      }
    });
    expect(off).toEqual([]);
  });

  it("starts every exercise's car on the route and on asphalt", () => {
    for (const id of exerciseOrder) {
      const p = spawnPose(id);
      expect(onRoute(p, 0), id).toBe(true);
      expect(onPaved(p), id).toBe(true);
    }
  });

  it("keeps every grass island clear of the route's areas", () => {
    for (const island of islands) {
      for (const p of island) expect(onRoute(p, 0.5)).toBe(false);
    }
    route.forEach((piece) => {
      for (const p of pieceSamples(piece)) expect(islands.some((isl) => insidePolygon(isl, p))).toBe(false);
    });
  });

  it("runs no course edge through a lane", () => {
    for (const e of courseEdges) {
      const mid = { x: (e.a.x + e.b.x) / 2, y: (e.a.y + e.b.y) / 2 };
      expect(onRoute(mid, 0)).toBe(false);
    }
  });

  it("stands every sign off the lanes, facing the drivers", () => {
    const atLight = (p: Point) => Object.values(trafficLights).some((l) => Math.hypot(l.at.x - p.x, l.at.y - p.y) < 0.1);
    for (const s of signs) {
      if (atLight(s.at)) continue; // mounted on a traffic-light pole where the lights stand
      expect(onRoute(s.at, 0.3), `${s.id} at ${s.at.x.toFixed(2)}, ${s.at.y.toFixed(2)}`).toBe(false);
    }
    // each sign hangs on a post just behind its face
    for (const s of signs) {
      const behind = { x: s.at.x - 0.036 * Math.cos(s.faces), y: s.at.y - 0.036 * Math.sin(s.faces) };
      expect(signPosts.some((p) => Math.hypot(p.x - behind.x, p.y - behind.y) < 0.01 && p.height > s.height)).toBe(true);
    }
  });

  it("puts the signs of each exercise where its drivers read them", () => {
    for (const piece of route.filter((p) => p.exercise && p.signs.length)) {
      for (const hud of piece.signs) {
        const near = signs.filter((s) => s.id === hud.id && Math.hypot(s.at.x - piece.origin.x, s.at.y - piece.origin.y) < 30);
        const read = near.some((s) => Math.cos(s.faces - piece.origin.heading) < -0.9);
        expect(read, `${piece.exercise}: ${hud.id}`).toBe(true);
      }
    }
  });

  it("lays markings and slabs on asphalt", () => {
    for (const area of [...whiteMarkings, ...slabs]) {
      if (area.kind !== "poly") continue;
      for (const p of area.points) expect(onPaved(p, 0.05), `${p.x}, ${p.y}`).toBe(true);
    }
  });

  it("lays every rubber strip on a judged line of the turns, snake, box or parallel", () => {
    const judged = (["turns", "snake", "box", "parallel"] as const).flatMap((id) => {
      const piece = exercisePiece(id);
      return piece.lines.map((s) => ({ a: toWorld(piece.origin, s.a), b: toWorld(piece.origin, s.b) }));
    });
    for (const strip of rubberLines) {
      for (const p of strip.points) expect(Math.min(...judged.map((s) => segmentDistance(s.a, s.b, p)))).toBeLessThan(0.15);
    }
  });
});

describe("survey composition", () => {
  it("has the surveyed numbers of islands, slabs, markings, rubber strips, signs and posts", () => {
    expect(islands.map((h) => h.length)).toEqual([32, 126, 33, 43, 28, 59, 41, 32]);
    expect(slabs.map((s) => (s.kind === "poly" ? s.points.length : 0))).toEqual([12, 12, 13, 14, 43, 35, 4, 4, 4, 4, 12, 12]);
    // 54 lines (one split in two at the zebra), 97 others, the zebra's stop line and 8 stripes
    expect(whiteMarkings).toHaveLength(54 + 1 + 97 + 9);
    expect(whiteMarkings.slice(0, 55).filter((m) => m.kind === "poly" && m.holes?.length)).toHaveLength(8);
    expect(rubberLines).toHaveLength(16);
    expect(signs).toHaveLength(91);
    expect(signPosts).toHaveLength(60);
    expect(signPosts.filter((p) => p.radius > 0.05)).toHaveLength(4);
    const counts: Record<string, number> = {};
    for (const s of signs.slice(0, 90)) counts[s.id] = (counts[s.id] ?? 0) + 1;
    expect(counts).toEqual({
      "4.1.2": 15, "7.4.3": 10, "4.1.1": 9, "4.1.3": 7, "7.4.1": 7, "2.4": 7, "5.15": 7, "1.12.1": 5, "5.33": 4,
      "7.6.1": 4, "4.1.4": 3, "2.5": 2, "3.18.1": 2, "1.14": 2, "3.24": 2, "1.3.1": 1, "4.7": 1, start: 1, finish: 1,
    });
    expect(signs[0]).toEqual({ id: "4.1.1", at: { x: -116.11 * 0.6, y: 36.16 * 0.6 }, height: 6.34 * 0.6, faces: Math.PI / 2 });
    expect(signs[90]).toMatchObject({ id: "5.16.1", at: { x: zebraCrossing.stripesEast } });
  });
});

describe("zebra crossing", () => {
  it("lays eight stripes at the surveyed pitch behind the stop line", () => {
    const { stripes, stopLine } = zebraCrossing;
    expect(stopLine.x0).toBeCloseTo(-1.644, 9);
    expect(stopLine.x1).toBeCloseTo(-1.2, 9);
    expect(stripes).toHaveLength(8);
    expect(stripes[0]!.x0).toBeCloseTo(-4.956, 9);
    expect(stripes[0]!.x1).toBeCloseTo(-2.556, 9);
    expect(stripes[0]!.y0).toBeCloseTo(39.72, 9);
    expect(stripes[1]!.y0 - stripes[0]!.y0).toBeCloseTo(0.894, 9);
    expect(stripes[7]!.y1).toBeCloseTo(46.692 - 0.27, 9);
  });

  it("cuts the lane line through the crossing back to the stripes and resumes it at the stop line", () => {
    const { stripesWest, stopLine, south, north } = zebraCrossing;
    const across = (m: Area) =>
      m.kind === "poly" && m.points.some((p) => p.x > stripesWest + 0.01 && p.x < stopLine.x1 - 0.01 && p.y > south && p.y < north);
    expect(whiteMarkings.slice(0, -9).filter(across)).toEqual([]);
    const cut = whiteMarkings.find((m) => m.kind === "poly" && m.points.some((p) => Math.abs(p.x - zebraCrossing.stripesWest) < 1e-9 && p.y > 43));
    expect(cut).toBeDefined();
    const rest = whiteMarkings.find((m) => m.kind === "poly" && m.points.length === 4 && Math.abs(m.points[0]!.x - zebraCrossing.stopLine.x1) < 1e-9);
    expect(rest).toBeDefined();
  });
});

describe("course edges", () => {
  it.each([
    ["an axis segment at whole metres", { a: { x: 0.5, y: 2 }, b: { x: 3.2, y: 2 } }, [0.5, 1, 2, 3, 3.2]],
    ["an axis segment ending just past a metre", { a: { x: 0.5, y: 2 }, b: { x: 3.03, y: 2 } }, [0.5, 1, 2, 3.03]],
    ["an axis segment running backwards", { a: { x: 3.5, y: 2 }, b: { x: 1.5, y: 2 } }, [3.5, 3, 2, 1.5]],
    ["a slanted segment into round(length) parts", { a: { x: 0, y: 0 }, b: { x: 3, y: 4 } }, [0, 0.6, 1.2, 1.8, 2.4, 3]],
  ])("splits %s", (_, s, xs) => {
    const parts = splitSegment(s);
    const got = [parts[0]!.a.x, ...parts.map((p) => p.b.x)];
    expect(got.length).toBe(xs.length);
    got.forEach((x, i) => expect(x).toBeCloseTo(xs[i]!, 9));
  });

  it("marks the grass side of every run and merges neighbouring parts", () => {
    expect(courseEdges.length).toBeGreaterThan(100);
    for (const e of courseEdges) {
      const dx = e.b.x - e.a.x;
      const dy = e.b.y - e.a.y;
      const len = Math.hypot(dx, dy);
      const mid = { x: (e.a.x + e.b.x) / 2, y: (e.a.y + e.b.y) / 2 };
      const left = { x: mid.x - (dy / len) * 0.35, y: mid.y + (dx / len) * 0.35 };
      expect(onPaved(left)).toBe(!e.grassLeft);
    }
    // the outline's west side is one run per whole-metre stretch merged into a single edge
    const west = courseEdges.filter((e) => Math.abs(e.a.x + 67.68) < 1e-6 && Math.abs(e.b.x + 67.68) < 1e-6);
    expect(west).toHaveLength(1);
    expect(Math.abs(west[0]!.b.y - west[0]!.a.y)).toBeCloseTo(47.22 + 46.26, 6);
  });
});

describe("onPaved", () => {
  it.each([
    [{ x: 0, y: 0 }, 0, true],
    [{ x: -70, y: 0 }, 0, false],
    [{ x: -67.9, y: 0 }, 0.3, true],
    [{ x: 30, y: 32 }, 0, false], // the north-east island
  ])("%o with margin %f: %s", (p, m, paved) => {
    expect(onPaved(p, m)).toBe(paved);
  });
});
