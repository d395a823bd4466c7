// The junction's traffic lights: one cycle for the north–south pair and the
// same cycle shifted by half for east–west, so one pair is red while the other
// is green.
import type { Way } from "../course/piece.ts";

export type LightState = "green" | "greenBlink" | "amber" | "red" | "redAmber";

/** The light state for a way of travel at a session time, with the session's period. */
export function lightFor(way: Way, time: number, period: number): LightState {
  const amber = period / 2.4;
  const cycle = 2 * (period + amber);
  const shift = way === "east" || way === "west" ? period + amber : 0;
  const phase = (time + shift) % cycle;
  if (phase < period / 1.6) return "green";
  if (phase < period) return "greenBlink";
  if (phase < period + amber) return "amber";
  if (phase < 2 * period + amber) return "red";
  return "redAmber";
}

/** Steady or blinking green lets a car cross the stop line; amber counts as red. */
export const isGreen = (light: LightState) => light === "green" || light === "greenBlink";

/** The light period in whole seconds, drawn once per session. */
export const drawLightPeriod = (random: () => number) => Math.round(8 + random() * (16 - 8));
