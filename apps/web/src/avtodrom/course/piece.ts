// The route piece record: one stretch of lane in its own local frame
// (x forward from the origin pose, y to the driver's left).
import type { Area, Point, Pose, RectArea, Segment } from "./geometry.ts";

export type ExerciseKind =
  | "start"
  | "zebra"
  | "estakada"
  | "turns"
  | "crossroad"
  | "snake"
  | "box"
  | "railway"
  | "acceleration"
  | "emergency"
  | "parallel"
  | "finish";

export type ExerciseId =
  | "start"
  | "zebra"
  | "estakada"
  | "turns"
  | "crossroad1"
  | "snake"
  | "crossroad2"
  | "box"
  | "crossroadLeft"
  | "emergency"
  | "railway"
  | "acceleration"
  | "parallel"
  | "crossroadRight"
  | "finish";

/** Direction of travel at the junction. */
export type Way = "east" | "north" | "west" | "south";

export interface HudSign {
  readonly id: string;
  readonly label?: string;
}

export interface JunctionRecord {
  /** The junction square in the piece's frame. */
  readonly square: RectArea;
  /** Local x of the stop line (the approach length). */
  readonly stop: number;
  /** Direction of travel on arrival. */
  readonly way: Way;
}

/** A piece as its builder makes it, before the route places it. */
export interface PieceShape {
  readonly kind?: ExerciseKind;
  readonly areas: readonly Area[];
  readonly decoys: readonly Area[];
  readonly lines: readonly Segment[];
  readonly signs: readonly HudSign[];
  readonly track: readonly Point[];
  readonly zone?: RectArea;
  readonly spawn: Pose;
  readonly start?: Pose;
  readonly exit: Pose;
  readonly junction?: JunctionRecord;
}

export type Turn = "left" | "right";

/** A piece placed on the course by the route build. */
export interface RoutePiece extends PieceShape {
  readonly exercise: ExerciseId | null;
  readonly origin: Pose;
  readonly turn?: Turn;
  readonly tellAt?: number;
}
