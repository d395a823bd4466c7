import type { Point } from "../geometry.ts";
export const slabOutlines: readonly (readonly Point[])[] = [];
