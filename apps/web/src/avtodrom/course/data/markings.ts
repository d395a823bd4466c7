import type { Point } from "../geometry.ts";
export interface PlanPoly {
  readonly points: readonly Point[];
  readonly holes?: readonly (readonly Point[])[];
}
export const lineMarkings: readonly PlanPoly[] = [];
export const otherMarkings: readonly PlanPoly[] = [];
