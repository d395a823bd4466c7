/** The examination saloon: dimensions and driving parameters in SI units. */

const kmh = 1 / 3.6;
const deg = Math.PI / 180;

export const carSpec = {
  length: 4.479,
  width: 1.735,
  height: 1.514,
  wheelbase: 2.62,
  track: 1.505,
  rearOverhang: 0.954,
  wheelRadius: 0.317,
  tyreWidth: 0.195,
  maxSteer: 37 * deg,
  steerRate: 55 * deg,
  firstTop: 20 * kmh,
  secondTop: 40 * kmh,
  reverseTop: 8 * kmh,
  firstAccel: 2.2,
  secondAccel: 1.5,
  secondLowAccel: 0.6,
  secondLowSpeed: 10 * kmh,
  /** Reverse pulls with this share of first gear's acceleration. */
  reverseShare: 0.8,
  brake: 6,
  handbrake: 4,
  rolling: 0.15,
  drag: 0.25,
  stillSpeed: 0.05,
  stopTime: 0.5,
} as const;

/** Lengths measured from the middle of the rear axle along the heading. */
export const carOffsets = {
  centre: carSpec.length / 2 - carSpec.rearOverhang,
  front: carSpec.length - carSpec.rearOverhang,
  rear: -carSpec.rearOverhang,
  halfLength: carSpec.length / 2,
  halfWidth: carSpec.width / 2,
  halfTrack: carSpec.track / 2,
} as const;
