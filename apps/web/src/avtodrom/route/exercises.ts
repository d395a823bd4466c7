// Builders of the exercise pieces, each in its own local frame (x forward
// from the origin, y to the driver's left). The snake and the crossroads have
// their own modules because they depend on where they meet the course.
import { rect, type Point, type Pose, type Segment } from "../course/geometry.ts";
import type { HudSign, PieceShape } from "../course/piece.ts";
import * as p from "./params.ts";

const seg = (ax: number, ay: number, bx: number, by: number): Segment => ({ a: { x: ax, y: ay }, b: { x: bx, y: by } });
const ahead = (x: number): Pose => ({ x, y: 0, heading: 0 });
const back = (d: number): Pose => ({ x: -d, y: 0, heading: 0 });
const noTrack: readonly Point[] = [];

interface Shape {
  readonly areas: PieceShape["areas"];
  readonly zone: NonNullable<PieceShape["zone"]>;
  readonly exit: Pose;
  readonly signs?: readonly HudSign[];
  readonly lines?: readonly Segment[];
  readonly spawn?: Pose;
  readonly start?: Pose;
}

function exercise(kind: NonNullable<PieceShape["kind"]>, s: Shape): PieceShape {
  return {
    kind,
    areas: s.areas,
    decoys: [],
    lines: s.lines ?? [],
    signs: s.signs ?? [],
    track: noTrack,
    zone: s.zone,
    spawn: s.spawn ?? back(p.defaultSpawnBack),
    ...(s.start ? { start: s.start } : {}),
    exit: s.exit,
  };
}

/** A straight lane piece whose single rect is also its zone. */
function lane(kind: NonNullable<PieceShape["kind"]>, area: ReturnType<typeof rect>, s: Omit<Shape, "areas" | "zone">): PieceShape {
  return exercise(kind, { ...s, areas: [area], zone: area });
}

export function startPiece(): PieceShape {
  const w = p.start.laneWidth;
  return lane("start", rect(-8, -w / 2, p.start.length, w * 1.5), { exit: ahead(p.start.length), spawn: back(p.start.spawnBack) });
}

export function zebraPiece(): PieceShape {
  const w = p.start.laneWidth;
  return lane("zebra", rect(0, -w / 2, p.zebra.length, w * 1.5), { exit: ahead(p.zebra.length), signs: [{ id: "5.16.1" }] });
}

export function estakadaPiece(): PieceShape {
  const e = p.estakada;
  return lane("estakada", rect(0, e.deckY0, e.end, e.areaY1), {
    exit: ahead(e.end),
    signs: [{ id: "1.14" }, { id: "2.5" }],
    spawn: back(e.spawnBack),
  });
}

export function turnsPiece(): PieceShape {
  const t = p.turns;
  const h = t.halfWidth;
  return exercise("turns", {
    areas: [rect(0, -h, t.outer1, h), rect(t.inner1, -h, t.outer1, t.outer2), rect(t.inner1, t.inner2, t.exit, t.outer2)],
    lines: [
      seg(0, -h, t.outer1, -h),
      seg(t.outer1, -h, t.outer1, t.inner2),
      seg(t.outer1, t.inner2, t.rubberEnd, t.inner2),
      seg(0, h, t.inner1, h),
      seg(t.inner1, h, t.inner1, t.outer2),
      seg(t.inner1, t.outer2, t.rubberEnd, t.outer2),
    ],
    zone: rect(0, -h, t.exit, t.outer2),
    exit: { x: t.exit, y: (t.inner2 + t.outer2) / 2, heading: 0 },
    signs: [{ id: "1.12.1" }],
  });
}

export function boxPiece(): PieceShape {
  const b = p.box;
  const h = b.laneWidth / 2;
  const bx = b.box;
  return exercise("box", {
    areas: [rect(0, -h, b.length, h), bx],
    lines: [
      seg(0, -h, b.length, -h),
      seg(b.length, -h, b.length, h),
      seg(0, h, bx.x0, h),
      seg(bx.x1, h, b.length, h),
      seg(bx.x0, h, bx.x0, bx.y1),
      seg(bx.x1, h, bx.x1, bx.y1),
      seg(bx.x0, bx.y1, bx.x1, bx.y1),
    ],
    zone: rect(0, -h, b.length, bx.y1),
    start: ahead(1),
    exit: { x: 0, y: 0, heading: Math.PI },
    signs: [{ id: "5.15" }],
  });
}

export function railwayPiece(): PieceShape {
  const r = p.railway;
  return lane("railway", rect(0, -r.laneWidth / 2, r.length, r.laneWidth / 2), {
    exit: ahead(r.length),
    signs: [{ id: "1.3.1" }, { id: "2.5" }],
  });
}

export function accelerationPiece(): PieceShape {
  const a = p.acceleration;
  return lane("acceleration", rect(0, -a.laneWidth / 2, a.length, a.laneWidth / 2), {
    exit: ahead(a.length),
    signs: [{ id: "4.7", label: "20" }],
  });
}

export function emergencyPiece(): PieceShape {
  const e = p.emergency;
  return lane("emergency", rect(0, -e.laneWidth / 2, e.length, e.laneWidth / 2), { exit: ahead(e.length) });
}

export function parallelPiece(): PieceShape {
  const q = p.parallel;
  const h = q.laneWidth / 2;
  const bay = q.bay;
  const sideTop = -h - q.sideInset;
  return exercise("parallel", {
    areas: [rect(0, -h, q.length, h + q.widenLeft), bay],
    lines: [seg(bay.x0, sideTop, bay.x0, bay.y0), seg(bay.x1, sideTop, bay.x1, bay.y0), seg(bay.x0, bay.y0, bay.x1, bay.y0)],
    zone: rect(0, bay.y0, q.length, h),
    exit: ahead(q.length),
    signs: [{ id: "5.15" }],
  });
}

export function finishPiece(): PieceShape {
  const f = p.finish;
  return lane("finish", rect(0, -f.laneWidth / 2, f.length, f.laneWidth * 1.5), { exit: ahead(f.length) });
}
