// Crossroad pieces: an approach to the junction square, the square, and the
// arm that leaves it straight on, to the left or to the right.
import { pointsBounds, rect, toLocal, type Pose } from "../course/geometry.ts";
import type { HudSign, PieceShape } from "../course/piece.ts";
import { checkArrival } from "./arrival.ts";
import { arrivals, exits, junctionSquare, wayHeadings, wayOf } from "./junction.ts";
import { defaultSpawnBack, type CrossroadTurn } from "./params.ts";

const turnAngles: Readonly<Record<CrossroadTurn, number>> = { straight: 0, left: Math.PI / 2, right: -Math.PI / 2 };
const turnSigns: Readonly<Record<CrossroadTurn, HudSign>> = {
  straight: { id: "4.1.1" },
  left: { id: "4.1.3" },
  right: { id: "4.1.2" },
};

export function crossroadPiece(arrival: Pose, turn: CrossroadTurn): PieceShape {
  const way = wayOf(arrival.heading);
  const at = arrivals[way];
  checkArrival(`the junction driving ${way}`, arrival, at.origin);
  const frame = arrival;
  const departure = wayOf(wayHeadings[way] + turnAngles[turn]);
  const exit = toLocal(frame, exits[departure]);
  const sq = junctionSquare;
  const corners = [
    { x: sq.x0, y: sq.y0 },
    { x: sq.x1, y: sq.y1 },
  ].map((p) => toLocal(frame, p));
  const b = pointsBounds(corners);
  const square = rect(b.x0, b.y0, b.x1, b.y1);
  const widen = at.widen;
  const arm =
    turn === "straight"
      ? rect(square.x1, square.y0, Math.max(exit.x, square.x1), square.y1)
      : turn === "left"
        ? rect(square.x0, square.y1, square.x1, Math.max(exit.y, square.y1))
        : rect(square.x0, Math.min(exit.y, square.y0), square.x1, square.y0);
  const zone =
    turn === "straight"
      ? rect(0, square.y0 - widen, arm.x1, square.y1)
      : turn === "left"
        ? rect(0, square.y0 - widen, square.x1, arm.y1)
        : rect(0, arm.y0 - widen, square.x1, square.y1);
  return {
    kind: "crossroad",
    areas: [rect(0, square.y0 - widen, square.x0, square.y1), square, arm],
    decoys: [],
    lines: [],
    signs: [turnSigns[turn]],
    track: [],
    zone,
    spawn: { x: -defaultSpawnBack, y: 0, heading: 0 },
    exit: { x: exit.x, y: exit.y, heading: turnAngles[turn] },
    junction: { square, stop: at.approach, way },
  };
}
