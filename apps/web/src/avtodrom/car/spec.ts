// The examination saloon's specification lives with the route's parameter
// records; the car's own code reads it through `carSpec` and the lengths
// derived from it here.
import { car } from "../route/params.ts";

export const carSpec = car;

/** Lengths measured from the middle of the rear axle along the heading. */
export const carOffsets = {
  centre: car.length / 2 - car.rearOverhang,
  front: car.length - car.rearOverhang,
  rear: -car.rearOverhang,
  halfLength: car.length / 2,
  halfWidth: car.width / 2,
  halfTrack: car.track / 2,
} as const;
