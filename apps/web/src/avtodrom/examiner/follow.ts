// Route following: which route piece the car is on, when it has left the
// route, short cuts onto a piece further on, and where it may rejoin.
import { onPiece, toLocal, wrapHeading, type Point } from "../course/geometry.ts";
import type { RoutePiece } from "../course/piece.ts";
import { carCentre, carFront } from "../car/state.ts";
import { acceleration, emergency, estakada, railway, road, zebra } from "../route/params.ts";
import { laneHeading, pieceIndex, route } from "../route/route.ts";
import type { ExerciseId } from "../course/piece.ts";
import type { DriveSession } from "./session.ts";

const steadyTolerance = Math.PI / 12;
const laneTolerance = Math.PI / 4;
/** Metres driven forward along a lane before an excursion rejoins it. */
const rejoinAfter = 6;

/** Route progress of a new session, for a run whose exercises are `order`. */
export function initialProgress(order: readonly ExerciseId[], centre: Point) {
  const a = pieceIndex(order[0]!);
  // Three pieces back may lie before the route's start (the start and the zebra).
  let piece = a;
  for (let i = Math.max(0, a - 3); i < route.length; i++) {
    if (onPiece(route[i]!, centre)) {
      piece = i;
      break;
    }
  }
  const single = order.length === 1;
  return {
    piece,
    firstPiece: piece,
    lastPiece: single ? Math.min(route.length - 1, a + 1) : route.length - 1,
    joinFrom: single ? piece : 0,
    joinTo: pieceIndex(order[order.length - 1]!),
  };
}

/** The lane's course heading at a course point of the piece, or null where it has none. */
function laneWay(piece: RoutePiece, p: Point): number | null {
  const h = laneHeading(piece, toLocal(piece.origin, p));
  return h === null ? null : h + piece.origin.heading;
}

/** Whether the car drives against the piece's lane at this point. */
export function against(session: DriveSession, piece: RoutePiece, p: Point): boolean {
  const way = laneWay(piece, p);
  return way !== null && Math.cos(session.car.heading - way) < 0;
}

export interface LaneUnder {
  /** The route index at which the car would rejoin. */
  index: number;
  /** The lane's course heading under the car. */
  way: number;
  /** A crossroad approach before its stop line rejoins at once. */
  immediate: boolean;
}

/** Local x of the front beyond which a piece counts as already driven, for the kinds that have one. */
function decisivePoint(piece: RoutePiece): number | null {
  switch (piece.kind) {
    case "zebra":
      return zebra.stopLine;
    case "estakada":
      return estakada.stopLine;
    case "railway":
      return railway.stopLine;
    case "acceleration":
      return (acceleration.startMark + acceleration.endMark) / 2;
    case "emergency":
      return emergency.triggerTo;
    default:
      return null;
  }
}

/** The rejoinable lane under the car, if any. */
export function laneUnder(session: DriveSession, centre: Point): LaneUnder | null {
  const front = carFront(session.car);
  let ahead: LaneUnder | null = null;
  let behind: LaneUnder | null = null;
  for (let i = session.joinFrom; i <= session.joinTo; i++) {
    const piece = route[i]!;
    if (piece.kind === "start" || !onPiece(piece, centre, road.offRouteMargin)) continue;
    const way = laneWay(piece, centre);
    if (way === null || Math.abs(wrapHeading(session.car.heading - way)) > laneTolerance) continue;
    const localFront = toLocal(piece.origin, front);
    let past: boolean;
    let immediate = false;
    if (piece.junction) {
      past = toLocal(piece.origin, centre).x >= piece.junction.square.x0;
      immediate = localFront.x <= piece.junction.stop;
    } else {
      const decisive = decisivePoint(piece);
      past = decisive !== null && localFront.x > decisive;
    }
    const index = past ? i + 1 : i;
    if (index > session.joinTo) continue;
    const lane = { index, way, immediate };
    if (index > session.piece) {
      if (!ahead || index < ahead.index) ahead = lane;
    } else if (!behind || index > behind.index) behind = lane;
  }
  return ahead ?? behind;
}

/** Step 5 of the session step. */
export function followRoute(session: DriveSession, dt: number): void {
  const car = session.car;
  const centre = carCentre(car);
  const next = route[session.piece + 1];
  if (next && session.piece < session.lastPiece && onPiece(next, centre)) session.piece++;

  let off = true;
  for (let i = session.piece - 1; i <= session.piece + 1; i++) {
    if (i >= session.firstPiece && i <= session.lastPiece && onPiece(route[i]!, centre, road.offRouteMargin)) {
      off = false;
      break;
    }
  }

  if (off) {
    const id = session.order[session.current];
    const exerciseAt = id === undefined ? null : pieceIndex(id);
    const last = exerciseAt === null ? session.piece + 1 : Math.min(session.lastPiece, exerciseAt + 1);
    for (let k = session.piece + 2; k <= last; k++) {
      const piece = route[k]!;
      if (!onPiece(piece, centre) || against(session, piece, centre)) continue;
      session.piece = k;
      off = false;
      if (exerciseAt !== null && k > exerciseAt && !session.active && !session.offRoute) session.add(id!, "offRoute");
      break;
    }
  }

  const d = Math.max(0, car.speed) * dt;
  if (Math.abs(wrapHeading(car.heading - session.steadyWay)) > steadyTolerance) {
    session.steadyWay = car.heading;
    session.steady = 0;
  }
  session.steady += d;

  if (off) {
    const lane = laneUnder(session, centre);
    session.joining = lane ? session.joining + d : 0;
    if (lane) {
      const steady = Math.abs(wrapHeading(session.steadyWay - lane.way)) <= steadyTolerance ? session.steady : 0;
      if (lane.immediate || Math.max(session.joining, steady) >= rejoinAfter) {
        if (!session.offRoute) session.add(session.activeId, "offRoute");
        session.rejoin(lane.index);
        off = false;
      }
    }
  }

  if (!off) session.joining = 0;
  else if (!session.offRoute) session.add(session.activeId, "offRoute");
  session.offRoute = off;
}
