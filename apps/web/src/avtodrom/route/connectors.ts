// Connecting pieces between the exercises: straights, quarter bends and
// lateral shifts, each a lane of the road width with optional widening.
import { rect, toWorld, type Point, type Pose, type RingArea } from "../course/geometry.ts";
import type { PieceShape, Turn } from "../course/piece.ts";
import { road } from "./params.ts";

export interface Widening {
  readonly left?: number;
  readonly right?: number;
}

const ORIGIN: Pose = { x: 0, y: 0, heading: 0 };

function connector(areas: PieceShape["areas"], track: Point[], exit: Pose): PieceShape {
  return { areas, decoys: [], lines: [], signs: [], track, spawn: { x: 0, y: 0, heading: 0 }, exit };
}

export interface ArcStrip {
  readonly area: RingArea;
  readonly track: Point[];
  readonly exit: Pose;
}

/** A circular strip of lane turning `side` (+1 left, −1 right) by `angle` from `startPose`. */
export function arcStrip(startPose: Pose, side: 1 | -1, angle: number, r: number, width: number, widen: Widening): ArcStrip {
  const inner = side > 0 ? (widen.left ?? 0) : (widen.right ?? 0);
  const outer = side > 0 ? (widen.right ?? 0) : (widen.left ?? 0);
  const centre = toWorld(startPose, { x: 0, y: side * r });
  const from = startPose.heading - (side * Math.PI) / 2;
  const sweep = side * angle;
  const area: RingArea = {
    kind: "ring",
    cx: centre.x,
    cy: centre.y,
    r0: Math.max(0, r - width / 2 - inner),
    r1: r + width / 2 + outer,
    from,
    sweep,
  };
  const n = Math.max(4, Math.ceil((angle * r) / 0.5));
  const track: Point[] = [];
  for (let i = 0; i <= n; i++) {
    const a = from + (sweep * i) / n;
    track.push({ x: centre.x + r * Math.cos(a), y: centre.y + r * Math.sin(a) });
  }
  const end = track[n]!;
  return { area, track, exit: { x: end.x, y: end.y, heading: startPose.heading + sweep } };
}

export function straightPiece(length: number, widen: Widening = {}): PieceShape {
  const half = road.width / 2;
  return connector(
    [rect(0, -half - (widen.right ?? 0), length, half + (widen.left ?? 0))],
    [
      { x: 0, y: 0 },
      { x: length, y: 0 },
    ],
    { x: length, y: 0, heading: 0 },
  );
}

export function bendPiece(turn: Turn, r: number, widen: Widening = {}): PieceShape {
  const arc = arcStrip(ORIGIN, turn === "left" ? 1 : -1, Math.PI / 2, r, road.width, widen);
  return connector([arc.area], arc.track, arc.exit);
}

/** Two opposite arcs that move the lane sideways by `offset` (positive to the left) over `length`. */
export function shiftPiece(offset: number, length: number, widen: Widening = {}): PieceShape {
  const angle = 2 * Math.atan2(Math.abs(offset), length);
  const r = length / (2 * Math.sin(angle));
  const side = offset > 0 ? 1 : -1;
  const first = arcStrip(ORIGIN, side, angle, r, road.width, widen);
  const second = arcStrip(first.exit, side > 0 ? -1 : 1, angle, r, road.width, widen);
  const end = second.exit;
  return connector([first.area, second.area], [...first.track, ...second.track.slice(1)], { x: end.x, y: end.y, heading: 0 });
}
