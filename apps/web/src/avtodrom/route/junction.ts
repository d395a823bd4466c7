// The signal-controlled junction near the course origin that serves the four
// crossroad exercises: its square, and per direction of travel the lane, the
// stop line, the start of the crossroad piece and the exit point.
import { rect, scale, wrapHeading, type Point, type Pose } from "../course/geometry.ts";
import type { Way } from "../course/piece.ts";
import { crossroad } from "./params.ts";

export const junctionSquare = rect(scale(-8.5), scale(-6.1), scale(4.8), scale(7));

export interface Arrival {
  /** Lane centre across the direction of travel. */
  readonly lane: number;
  /** Stop line coordinate along the direction of travel. */
  readonly stop: number;
  /** How far before the stop line the crossroad piece begins. */
  readonly approach: number;
  /** Extra width on the right of the approach. */
  readonly widen: number;
  readonly origin: Pose;
}

export const wayHeadings: Readonly<Record<Way, number>> = {
  east: 0,
  north: Math.PI / 2,
  west: Math.PI,
  south: -Math.PI / 2,
};

function arrival(way: Way, lane: number, stop: number, approach: number, widen = 0): Arrival {
  const heading = wayHeadings[way];
  const back = { x: -Math.cos(heading) * approach, y: -Math.sin(heading) * approach };
  const along = way === "east" || way === "west";
  const origin = along
    ? { x: stop + back.x, y: lane, heading }
    : { x: lane, y: stop + back.y, heading };
  return { lane, stop, approach, widen, origin };
}

export const arrivals: Readonly<Record<Way, Arrival>> = {
  south: arrival("south", scale(-4.3), scale(17.94), scale(6)),
  east: arrival("east", scale(-2.76), scale(-17.28), scale(10)),
  north: arrival("north", scale(1.4), scale(-16.66), scale(10)),
  west: arrival("west", scale(3.3), scale(16.04), scale(10), scale(6.33)),
};

/** Where a crossroad piece ends, by direction of departure. */
export const exits: Readonly<Record<Way, Point>> = {
  south: { x: arrivals.south.lane, y: junctionSquare.y0 - crossroad.arm },
  east: { x: junctionSquare.x1 + crossroad.arm, y: arrivals.east.lane },
  west: { x: junctionSquare.x0 - crossroad.arm, y: scale(2.43) },
  north: { x: scale(1.8), y: junctionSquare.y1 },
};

/**
 * The direction of travel of a heading, by the nearest quarter turn. Route
 * headings accumulate unwrapped (3π/2 after two left bends and a right one),
 * so the heading is wrapped first or it would round to the wrong quarter.
 */
export function wayOf(heading: number): Way {
  const q = Math.round(wrapHeading(heading) / (Math.PI / 2));
  return q === 0 ? "east" : q === 1 ? "north" : q === -1 ? "south" : "west";
}
