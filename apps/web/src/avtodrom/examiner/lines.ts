// Touches of the exercise lines and of the course edges (kerbs). Exercise
// lines are taken into course coordinates once; the course edges are filed in
// 10 m cells so a step tests only the few near the car.
import { toWorld, type Point, type Segment } from "../course/geometry.ts";
import type { RoutePiece } from "../course/piece.ts";
import { segmentTouchesCar } from "../car/segment.ts";
import { carCentre, type CarState } from "../car/state.ts";
import { lineWidth } from "../course/course.ts";
import { courseEdges } from "../course/edges.ts";
import { exercisePieces } from "../route/route.ts";

/** Boxes are shrunk by half a painted line so a car touching a line is not inside. */
export const halfLine = lineWidth / 2;

/** The car box is grown by half these margins when tested against lines and kerbs. */
const lineMargin = lineWidth;
const edgeMargin = 0.12;

const worldLines = new Map<RoutePiece, readonly Segment[]>(
  exercisePieces.map((piece) => [
    piece,
    piece.lines.map((s) => ({ a: toWorld(piece.origin, s.a), b: toWorld(piece.origin, s.b) })),
  ]),
);

/** The exercise's judged lines in course coordinates. */
export const exerciseLines = (piece: RoutePiece): readonly Segment[] => worldLines.get(piece) ?? [];

const cell = 10;
const cellKey = (cx: number, cy: number) => cx * 4096 + cy;

export interface EdgeIndex {
  edges: readonly Segment[];
  cells: ReadonlyMap<number, readonly number[]>;
}

/** Files each edge in every cell a walk along it in 1 m steps visits. */
export function indexEdges(edges: readonly Segment[]): EdgeIndex {
  const cells = new Map<number, number[]>();
  edges.forEach((e, i) => {
    const length = Math.hypot(e.b.x - e.a.x, e.b.y - e.a.y);
    const steps = Math.max(1, Math.ceil(length));
    for (let k = 0; k <= steps; k++) {
      const t = k / steps;
      const key = cellKey(Math.floor((e.a.x + (e.b.x - e.a.x) * t) / cell), Math.floor((e.a.y + (e.b.y - e.a.y) * t) / cell));
      const list = cells.get(key);
      if (!list) cells.set(key, [i]);
      else if (list[list.length - 1] !== i) list.push(i);
    }
  });
  return { edges, cells };
}

export const courseEdgeIndex = indexEdges(courseEdges);

/** Indices of the edges filed in the 3 × 3 cells around a point, each once. */
export function edgesNear(index: EdgeIndex, p: Point): number[] {
  const cx = Math.floor(p.x / cell);
  const cy = Math.floor(p.y / cell);
  const found: number[] = [];
  for (let i = -1; i <= 1; i++) {
    for (let j = -1; j <= 1; j++) {
      for (const e of index.cells.get(cellKey(cx + i, cy + j)) ?? []) if (!found.includes(e)) found.push(e);
    }
  }
  return found;
}

/** Touch memory: a line key (`<exercise>:<index>` or `edge:<index>`) → time of the last charge or contact. */
export type Touching = Map<string, number>;

export interface LineCheck {
  /** Exercise lines that started touching, or kept touching past a repeat interval. */
  lineCharges: number;
  /** Whether any exercise line touches the car now. */
  lineTouched: boolean;
  /** Whether a course edge started touching. */
  newEdgeContact: boolean;
}

/**
 * Tests the exercise's lines and then the course edges near the car,
 * updating the touch memory. `repeat` is the interval after which continued
 * contact with a line is charged again (none: one charge per contact).
 */
export function checkTouches(
  car: CarState,
  piece: RoutePiece,
  touching: Touching,
  time: number,
  repeat: number | null,
  edges: EdgeIndex,
): LineCheck {
  const id = piece.exercise;
  let lineCharges = 0;
  let lineTouched = false;
  exerciseLines(piece).forEach((line, i) => {
    const key = `${id}:${i}`;
    if (!segmentTouchesCar(car, line, lineMargin)) {
      touching.delete(key);
      return;
    }
    lineTouched = true;
    const since = touching.get(key);
    if (since === undefined || (repeat !== null && time - since >= repeat - 1e-9)) {
      touching.set(key, time);
      lineCharges++;
    }
  });
  const near = edgesNear(edges, carCentre(car));
  let newEdgeContact = false;
  const inContact = new Set<string>();
  for (const i of near) {
    if (!segmentTouchesCar(car, edges.edges[i]!, edgeMargin)) continue;
    const key = `edge:${i}`;
    inContact.add(key);
    if (!touching.has(key)) newEdgeContact = true;
    touching.set(key, time);
  }
  for (const key of touching.keys()) if (key.startsWith("edge:") && !inContact.has(key)) touching.delete(key);
  return { lineCharges, lineTouched, newEdgeContact };
}
