// The static examination ground, built once from its survey data (plan units)
// into course metres: paved area, slabs, markings, rubber lines, signs, posts,
// traffic lights and the fixed constants of the ground.
import { areaCorners, rect, scale, scalePoint, type Point, type PolyArea, type RectArea } from "./geometry.ts";
import type { RoutePiece, Way } from "./piece.ts";
import { grassIslands, pavedOutline } from "./data/paved.ts";
import { slabOutlines } from "./data/slabs.ts";
import { lineMarkings, otherMarkings, type PlanPoly } from "./data/markings.ts";
import { rubberOutlines } from "./data/rubber.ts";
import { signPostRows, signRows } from "./data/signs.ts";
import { cutLaneLineAtZebra } from "./zebra.ts";

export const lineWidth = 0.15;
export const gravity = 9.81;

export const sceneBounds = { x0: scale(-123), y0: scale(-92.2), x1: scale(123), y1: scale(92.2) } as const;

const ring = (points: readonly Point[]) => points.map(scalePoint);
const poly = (p: PlanPoly): PolyArea =>
  p.holes ? { kind: "poly", points: ring(p.points), holes: p.holes.map(ring) } : { kind: "poly", points: ring(p.points) };
const rectPoly = (r: RectArea): PolyArea => ({ kind: "poly", points: areaCorners(r) });

export const pavedArea: PolyArea = { kind: "poly", points: ring(pavedOutline), holes: grassIslands.map(ring) };

/** The ground as a route piece: no lanes of its own, the paved area as its decoy. */
export const groundPiece: RoutePiece = {
  exercise: null,
  origin: { x: 0, y: 0, heading: 0 },
  areas: [],
  decoys: [pavedArea],
  lines: [],
  signs: [],
  track: [],
  spawn: { x: 0, y: 0, heading: 0 },
  exit: { x: 0, y: 0, heading: 0 },
};

export const slabs: readonly PolyArea[] = slabOutlines.map((o) => poly({ points: o }));

const zebraSouth = scale(65.75);
const zebraNorth = scale(77.82);
const stripeWidth = scale(0.74);
const stripeInset = scale(0.45);
const stopLineEast = scale(-2);
const stopLineWest = stopLineEast - stripeWidth;
const stripesEast = stopLineWest - scale(1.52);
const stripesWest = stripesEast - scale(4);
const stripePitch = (zebraNorth - zebraSouth - 2 * stripeInset - stripeWidth) / 7;

/** The pedestrian crossing in front of the `zebra` exercise: stop line and eight stripes. */
export const zebraCrossing = {
  south: zebraSouth,
  north: zebraNorth,
  stopLine: rect(stopLineWest, zebraSouth, stopLineEast, zebraNorth),
  stripesWest,
  stripesEast,
  stripes: Array.from({ length: 8 }, (_, i) => {
    const y0 = zebraSouth + stripeInset + i * stripePitch;
    return rect(stripesWest, y0, stripesEast, y0 + stripeWidth);
  }),
} as const;

export const whiteMarkings: readonly PolyArea[] = [
  ...cutLaneLineAtZebra(lineMarkings.map(poly), zebraCrossing),
  ...otherMarkings.map(poly),
  rectPoly(zebraCrossing.stopLine),
  ...zebraCrossing.stripes.map(rectPoly),
];

export const rubberLines: readonly PolyArea[] = rubberOutlines.map((o) => poly({ points: o }));

export interface Sign {
  /** Catalogue number ("5.16.1") or a special board (`start`, `finish`). */
  readonly id: string;
  readonly label?: string;
  readonly at: Point;
  readonly height: number;
  /** Heading the sign's face looks toward; drivers travelling the opposite way read it. */
  readonly faces: number;
}

export interface SignPost {
  readonly x: number;
  readonly y: number;
  readonly height: number;
  readonly radius: number;
}

const builtSignY = scale(80.46);

export const signs: readonly Sign[] = [
  ...signRows.map((r) => ({
    id: r.id,
    ...(r.label !== undefined ? { label: r.label } : {}),
    at: { x: scale(r.x), y: scale(r.y) },
    height: scale(r.h),
    faces: (r.faces * Math.PI) / 180,
  })),
  { id: "5.16.1", at: { x: stripesEast, y: builtSignY }, height: scale(6.37), faces: 0 },
];

export const signPosts: readonly SignPost[] = [
  ...signPostRows.map((r) => ({ x: scale(r.x), y: scale(r.y), height: scale(r.h), radius: scale(r.r) })),
  { x: stripesEast - scale(0.06), y: builtSignY, height: scale(6.78), radius: scale(0.04) },
];

export interface TrafficLight {
  readonly at: Point;
  /** Lamp-centre heights in metres. */
  readonly red: number;
  readonly amber: number;
  readonly green: number;
}

const light = (x: number, y: number): TrafficLight => ({ at: { x, y }, red: 4.026, amber: 3.576, green: 3.114 });

/** The junction's lights, keyed by the direction of the travel each controls. */
export const trafficLights: Readonly<Record<Way, TrafficLight>> = {
  south: light(-6.57, 6.09),
  north: light(5.61, -6.66),
  east: light(-6.858, -6.372),
  west: light(5.892, 6.384),
};
