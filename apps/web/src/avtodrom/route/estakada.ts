// The estakada's ramp: the only place where the road leaves the ground.
import { estakada } from "./params.ts";

/** Deck surface height at local x along the estakada (0 on the flat approaches). */
export function deckHeight(x: number): number {
  const u = (x - estakada.upStart) / estakada.step;
  if (!(u > 0 && u < estakada.heights.length - 1)) return 0;
  const i = Math.floor(u);
  const h0 = estakada.heights[i]!;
  const h1 = estakada.heights[i + 1]!;
  return h0 + (h1 - h0) * (u - i);
}
