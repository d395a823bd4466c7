import type { Point, Pose } from "../course/geometry.ts";
import { carOffsets, carSpec } from "./spec.ts";

const { wheelbase } = carSpec;


export type Gear = "N" | "1" | "2" | "R";
export type Side = "left" | "right";
export type Indicator = "off" | Side;

/** The driver's inputs as the car reads them on every step. */
export interface Controls {
  throttle: number;
  brake: number;
  /** −1 … 1, positive to the left. */
  steer: number;
  handbrake: boolean;
  gear: Gear;
  indicator: Indicator;
  hazard: boolean;
  engine: boolean;
  belt: boolean;
}

/** The car as it moves: everything is computed at the middle of the rear axle. */
export interface CarState {
  x: number;
  y: number;
  heading: number;
  /** m/s along the heading, negative when rolling backwards. */
  speed: number;
  /** Front wheel angle in radians, positive to the left. */
  steer: number;
  /** Road height under the middle of the wheelbase. */
  z: number;
  /** Nose up positive. */
  pitch: number;
}

export interface Wheels {
  frontLeft: Point;
  frontRight: Point;
  rearLeft: Point;
  rearRight: Point;
}

export function createCar(pose: Pose): CarState {
  return { x: pose.x, y: pose.y, heading: pose.heading, speed: 0, steer: 0, z: 0, pitch: 0 };
}

export function defaultControls(): Controls {
  return {
    throttle: 0,
    brake: 0,
    steer: 0,
    handbrake: true,
    gear: "N",
    indicator: "off",
    hazard: false,
    engine: false,
    belt: false,
  };
}

/** The point `along` metres ahead of the rear axle and `across` metres to its left. */
export function carPoint(car: CarState, along: number, across = 0): Point {
  const c = Math.cos(car.heading);
  const s = Math.sin(car.heading);
  return { x: car.x + c * along - s * across, y: car.y + s * along + c * across };
}

export const carCentre = (car: CarState): Point => carPoint(car, carOffsets.centre);
export const carFront = (car: CarState): Point => carPoint(car, carOffsets.front);
export const carRear = (car: CarState): Point => carPoint(car, carOffsets.rear);

/** Front-left, front-right, rear-right, rear-left. */
export function carCorners(car: CarState): [Point, Point, Point, Point] {
  const { centre, halfLength: l, halfWidth: w } = carOffsets;
  return [
    carPoint(car, centre + l, w),
    carPoint(car, centre + l, -w),
    carPoint(car, centre - l, -w),
    carPoint(car, centre - l, w),
  ];
}

export function carWheels(car: CarState): Wheels {
  const { halfTrack: t } = carOffsets;
  return {
    frontLeft: carPoint(car, wheelbase, t),
    frontRight: carPoint(car, wheelbase, -t),
    rearLeft: carPoint(car, 0, t),
    rearRight: carPoint(car, 0, -t),
  };
}

/** A course point relative to the car's centre: x forward, y to the left. */
export function toCarFrame(car: CarState, p: Point): Point {
  const c = Math.cos(car.heading);
  const s = Math.sin(car.heading);
  const dx = p.x - car.x;
  const dy = p.y - car.y;
  return { x: c * dx + s * dy - carOffsets.centre, y: -s * dx + c * dy };
}
