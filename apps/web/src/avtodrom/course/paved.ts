// Where the ground is paved: a 10 m grid over the ground piece's areas and
// decoys, so a query tests only the few areas near the point.
import { groundPiece } from "./course.ts";
import { areaCorners, insideArea, pointsBounds, polygonBounds, toLocal, toWorld, type Area, type Bounds, type Point } from "./geometry.ts";
import type { RoutePiece } from "./piece.ts";

const CELL = 10;
const GROW = 8;

const overlaps = (a: Bounds, b: Bounds) => a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;

/**
 * A polygon's holes can only exclude points inside them, so a cell keeps just
 * the holes that reach it (the paved area has eight islands; a cell meets one
 * or two). Answers are unchanged for any margin.
 */
function forCell(area: Area, cell: Bounds): Area {
  if (area.kind !== "poly" || !area.holes) return area;
  return { kind: "poly", points: area.points, holes: area.holes.filter((h) => overlaps(polygonBounds(h), cell)) };
}

export type PavedLookup = (p: Point, margin?: number) => boolean;

/** A lookup over the piece's areas and decoys through a grid of 10 m cells. */
export function pavedLookup(piece: RoutePiece): PavedLookup {
  const areas: readonly Area[] = [...piece.areas, ...piece.decoys];
  const origin = piece.origin;
  const boxes = areas.map((a) => pointsBounds(areaCorners(a).map((p) => toWorld(origin, p))));
  const all = {
    x0: Math.min(...boxes.map((b) => b.x0)) - GROW,
    y0: Math.min(...boxes.map((b) => b.y0)) - GROW,
    x1: Math.max(...boxes.map((b) => b.x1)) + GROW,
    y1: Math.max(...boxes.map((b) => b.y1)) + GROW,
  };
  const cols = Math.ceil((all.x1 - all.x0) / CELL);
  const rows = Math.ceil((all.y1 - all.y0) / CELL);
  const cells: Area[][] = Array.from({ length: cols * rows }, () => []);
  const cellBounds = (k: number): Bounds => {
    const x0 = all.x0 + (k % cols) * CELL;
    const y0 = all.y0 + Math.floor(k / cols) * CELL;
    return { x0: x0 - GROW, y0: y0 - GROW, x1: x0 + CELL + GROW, y1: y0 + CELL + GROW };
  };
  boxes.forEach((b, i) => {
    const c0 = Math.max(0, Math.floor((b.x0 - GROW - all.x0) / CELL));
    const c1 = Math.min(cols - 1, Math.floor((b.x1 + GROW - all.x0) / CELL));
    const r0 = Math.max(0, Math.floor((b.y0 - GROW - all.y0) / CELL));
    const r1 = Math.min(rows - 1, Math.floor((b.y1 + GROW - all.y0) / CELL));
    for (let r = r0; r <= r1; r++) for (let c = c0; c <= c1; c++) cells[r * cols + c]!.push(forCell(areas[i]!, cellBounds(r * cols + c)));
  });
  const identity = origin.x === 0 && origin.y === 0 && origin.heading === 0;
  return (p, margin = 0) => {
    const c = Math.floor((p.x - all.x0) / CELL);
    const r = Math.floor((p.y - all.y0) / CELL);
    if (c < 0 || r < 0 || c >= cols || r >= rows) return false;
    const local = identity ? p : toLocal(origin, p);
    for (const area of cells[r * cols + c]!) if (insideArea(area, local, margin)) return true;
    return false;
  };
}

/** True where the point lies on the ground's paved areas (within `margin`). */
export const onPaved: PavedLookup = pavedLookup(groundPiece);
