import { describe, expect, it } from "vitest";
import { composePose, toLocal, wrapHeading, type Pose } from "../course/geometry.ts";
import type { ExerciseId, Way } from "../course/piece.ts";
import { buildRoute } from "./build.ts";
import { deckHeight } from "./estakada.ts";
import { exerciseOrder, estakada } from "./params.ts";
import { routePlan, startPose, type PlanItem } from "./plan.ts";
import { exercisePiece, exercisePieces, groundHeight, laneHeading, pieceIndex, route, spawnPose } from "./route.ts";
import { snakeCentreLine, snakeEntry } from "./snake.ts";
import { arrivals, wayOf } from "./junction.ts";
import { shiftPiece } from "./connectors.ts";

const expectPose = (p: Pose, x: number, y: number, heading: number, digits = 3) => {
  expect(p.x).toBeCloseTo(x, digits);
  expect(p.y).toBeCloseTo(y, digits);
  expect(Math.abs(wrapHeading(p.heading - heading))).toBeLessThan(1e-3);
};

describe("route", () => {
  it("has 58 pieces with the exercises at their places, in driving order", () => {
    expect(route).toHaveLength(58);
    expect(exercisePieces.map((p) => route.indexOf(p))).toEqual([0, 2, 4, 10, 14, 18, 20, 24, 34, 36, 40, 44, 49, 53, 57]);
    expect(exercisePieces.map((p) => p.exercise)).toEqual(exerciseOrder);
    expect(exerciseOrder.map(pieceIndex)).toEqual([0, 2, 4, 10, 14, 18, 20, 24, 34, 36, 40, 44, 49, 53, 57]);
  });

  it.each([
    [1, 10.82, 45.024, Math.PI],
    [14, -2.58, 14.364, -Math.PI / 2],
    [15, -2.58, -9.66, -Math.PI / 2],
    [18, -16.02, -36.12, Math.PI / 2],
    [20, -16.368, -1.656, 0],
    [21, 8.88, -1.656, 0],
    [34, 0.84, -15.996, Math.PI / 2],
    [35, -11.1, 1.458, Math.PI],
    [49, 60.51, 5.778, Math.PI],
    [51, 28.2, 5.778, Math.PI],
    [53, 15.624, 1.98, Math.PI],
    [54, 1.08, 4.2, Math.PI / 2],
    [56, 8.31, 20.682, 0],
  ])("places piece %i at (%f, %f)", (i, x, y, h) => {
    expectPose(route[i]!.origin, x, y, h);
  });

  it("ends at the finish's exit heading east", () => {
    const last = route[57]!;
    expectPose(composePose(last.origin, last.exit), 60.258, 20.682, 0, 6);
  });

  it.each<[ExerciseId, Way | "snake"]>([
    ["crossroad1", "south"],
    ["crossroad2", "east"],
    ["crossroadLeft", "north"],
    ["crossroadRight", "west"],
    ["snake", "snake"],
  ])("meets %s at its fixed arrival pose exactly", (id, place) => {
    const i = pieceIndex(id);
    const before = route[i - 1]!;
    const arrived = composePose(before.origin, before.exit);
    const expected = place === "snake" ? snakeEntry : arrivals[place].origin;
    expect(Math.hypot(arrived.x - expected.x, arrived.y - expected.y)).toBeLessThan(1e-6);
    expect(Math.abs(wrapHeading(arrived.heading - expected.heading))).toBeLessThan(1e-9);
    if (place !== "snake") expect(route[i]!.junction?.way).toBe(place);
  });

  it("classifies the first crossroad's accumulated 3π/2 heading as south", () => {
    const piece = exercisePiece("crossroad1");
    expect(piece.origin.heading).toBeCloseTo((3 * Math.PI) / 2, 9);
    expect(piece.junction?.way).toBe("south");
  });

  it.each([
    [0, "east"],
    [2 * Math.PI, "east"],
    [Math.PI / 2, "north"],
    [(3 * Math.PI) / 2, "south"],
    [-Math.PI / 2, "south"],
    [-(3 * Math.PI) / 2, "north"],
    [Math.PI, "west"],
    [-Math.PI, "west"],
    [3 * Math.PI, "west"],
  ])("reads heading %f as travel %s", (heading, way) => {
    expect(wayOf(heading)).toBe(way);
  });

  it("shifts the lane sideways over two opposite arcs", () => {
    const shift = shiftPiece(3.798, 12, { left: 3.798, right: 3.798 });
    const [first, second] = shift.areas;
    expect(first).toMatchObject({ kind: "ring", sweep: expect.closeTo((35.13 * Math.PI) / 180, 3) });
    expect(second).toMatchObject({ kind: "ring", sweep: expect.closeTo((-35.13 * Math.PI) / 180, 3) });
    expect(first!.kind === "ring" && first!.r1 - first!.r0).toBeCloseTo(3.4 + 2 * 3.798, 9);
    expect(shift.exit.x).toBeCloseTo(12, 9);
    expect(shift.exit.y).toBeCloseTo(3.798, 9);
    expect(shift.exit.heading).toBe(0);
    const end = shift.track[shift.track.length - 1]!;
    expect(Math.hypot(end.x - 12, end.y - 3.798)).toBeLessThan(1e-9);
  });

  it.each<[string, (plan: PlanItem[]) => void, RegExp]>([
    [
      "a straight that cannot reach its target",
      (plan) => plan.splice(1, 1, { to: "y", at: 50 }),
      /^The route can't reach y = 50\.00 from \(10\.82, 45\.02\)/,
    ],
    [
      "a straight that would run backwards",
      (plan) => plan.splice(1, 1, { to: "x", at: 30 }),
      /^The route can't reach x = 30\.00/,
    ],
    [
      "a crossroad approached off its lane",
      (plan) => plan.splice(13, 1, { to: "y", at: 14 }),
      /^The route reaches the junction driving south at \(-2\.58, 14\.00\) instead of \(-2\.58, 14\.36\)/,
    ],
    [
      "a snake approached from elsewhere",
      (plan) => plan.splice(17, 1, { bend: "right", r: 5 }),
      /^The route reaches the snake at/,
    ],
  ])("refuses %s", (_, edit, message) => {
    const plan = [...routePlan];
    edit(plan);
    expect(() => buildRoute(plan, startPose)).toThrow(message);
  });
});

describe("snake", () => {
  it("resamples the smoothed centre line to 182 points 0.3 m apart", () => {
    const line = snakeCentreLine();
    expect(line).toHaveLength(182);
    for (let i = 2; i < line.length - 1; i++) {
      expect(Math.hypot(line[i]!.x - line[i - 1]!.x, line[i]!.y - line[i - 1]!.y)).toBeLessThanOrEqual(0.3 + 1e-9);
    }
    expect(line[0]).toEqual({ x: -16.02, y: -36.12 });
    expect(line[181]!.x).toBeCloseTo(-16.8, 9);
  });
});

describe("estakada height", () => {
  it.each([
    [1.8, 0],
    [33, 0],
    [1.8 + 6 * 2.3334, 1.854],
    [1.8 + 6.5 * 2.3334, 1.854],
    [1.8 + 0.5 * 2.3334, 0.192],
    [-1, 0],
  ])("deck at x %f is %f m", (x, h) => {
    expect(deckHeight(x)).toBeCloseTo(h, 6);
  });

  it("derives the profile stations", () => {
    expect(estakada.upEnd).toBeCloseTo(15.8004, 9);
    expect(estakada.downStart).toBeCloseTo(18.1338, 9);
    expect(estakada.downEnd).toBeCloseTo(32.1342, 9);
    expect(estakada.end).toBeCloseTo(33.9342, 9);
    expect(estakada.height).toBeCloseTo(1.854, 9);
  });

  it.each([
    [10, 2, 1.2704],
    [10, 6, 0],
    [10, -2, 0],
  ])("ground height at local (%f, %f) of the estakada", (x, y, h) => {
    const piece = exercisePiece("estakada");
    const world = composePose(piece.origin, { x, y, heading: 0 });
    expect(groundHeight(world)).toBeCloseTo(h, 4);
  });
});

describe("spawnPose", () => {
  it.each<[ExerciseId, number, number, number]>([
    ["zebra", 13.5645, 45.024, Math.PI],
    ["start", 26.421, 45.024, Math.PI],
    ["box", 47.805, -12.82, -Math.PI / 2],
    ["crossroad2", -23.893, -1.656, 0],
  ])("%s", (id, x, y, h) => {
    expectPose(spawnPose(id), x, y, h);
  });

  it("puts the first crossroad's car on the chord of the bend before it", () => {
    const p = spawnPose("crossroad1");
    expect(p.x).toBeCloseTo(-6.442, 2);
    expect(p.y).toBeCloseTo(20.144, 2);
    expect((wrapHeading(p.heading) * 180) / Math.PI).toBeCloseTo(-19, 0);
  });
});

describe("laneHeading", () => {
  const local = (id: ExerciseId, x: number, y: number) => {
    const piece = exercisePiece(id);
    return laneHeading(piece, { x, y });
  };

  it.each<[ExerciseId, number, number, number | null]>([
    ["crossroad1", 2, 0, 0],
    ["crossroad1", 12, 0, null],
    ["crossroad1", 20, 0, 0],
    ["crossroadLeft", 5, 0, 0],
    ["crossroadLeft", 15, 0, null],
    ["crossroadLeft", 15, 8, Math.PI / 2],
    ["crossroadRight", 16, -4, -Math.PI / 2],
    ["crossroadRight", 16, 0, null],
    ["turns", 5, 4, Math.PI / 2],
    ["turns", 5, 12, 0],
    ["turns", 2, 0, 0],
    ["zebra", 5, 0, 0],
  ])("%s at local (%f, %f) is %s", (id, x, y, h) => {
    const v = local(id, x, y);
    if (h === null) expect(v).toBeNull();
    else expect(v).toBeCloseTo(h, 9);
  });

  it("follows the nearest track segment on connectors and the snake", () => {
    const bend = route[12]!;
    const end = bend.track[bend.track.length - 1]!;
    expect(laneHeading(bend, end)).toBeCloseTo(-Math.PI / 2 + (Math.PI / 2) / bend.track.length, 1);
    const snake = exercisePiece("snake");
    const exit = toLocal(snake.origin, { x: -16.9, y: -1.656 });
    expect(laneHeading(snake, exit)! + snake.origin.heading).toBeCloseTo(0, 1);
  });
});
