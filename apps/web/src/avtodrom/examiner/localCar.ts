// The car as a judge sees it: its points in the exercise piece's frame.
import { toLocal, wrapHeading, type Point } from "../course/geometry.ts";
import type { RoutePiece } from "../course/piece.ts";
import { carCentre, carCorners, carFront, carRear, carWheels, type CarState } from "../car/state.ts";

export interface LocalCar {
  centre: Point;
  front: Point;
  rear: Point;
  corners: Point[];
  rearAxle: Point;
  frontRight: Point;
  rearRight: Point;
  /** Heading relative to the piece, in (−π, π]. */
  heading: number;
  speed: number;
  /** Seconds the car has been standing. */
  still: number;
}

export function localCar(car: CarState, piece: RoutePiece, still: number): LocalCar {
  const o = piece.origin;
  const wheels = carWheels(car);
  return {
    centre: toLocal(o, carCentre(car)),
    front: toLocal(o, carFront(car)),
    rear: toLocal(o, carRear(car)),
    corners: carCorners(car).map((p) => toLocal(o, p)),
    rearAxle: toLocal(o, car),
    frontRight: toLocal(o, wheels.frontRight),
    rearRight: toLocal(o, wheels.rearRight),
    heading: wrapHeading(car.heading - o.heading),
    speed: car.speed,
    still,
  };
}
