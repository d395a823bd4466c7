import type { Point } from "../geometry.ts";
export const rubberOutlines: readonly (readonly Point[])[] = [];
