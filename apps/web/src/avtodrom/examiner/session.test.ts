import { describe, expect, it } from "vitest";
import { onPiece, toWorld } from "../course/geometry.ts";
import { carCentre } from "../car/state.ts";
import { exerciseOrder, rules } from "../route/params.ts";
import { pieceIndex, route } from "../route/route.ts";
import { autopilotRun, stepTime } from "./autopilot.test-driver.ts";
import { indexEdges } from "./lines.ts";
import { lightFor } from "./lights.ts";
import { DriveSession } from "./session.ts";
import { faultsOf, place, run } from "./testing.test-driver.ts";

const half = () => 0.5;
const noEdges = { edges: indexEdges([]) };

describe("creation", () => {
  it("starts the full examination and a zebra run on the route's first piece (the search starts at 0, not a − 3)", () => {
    expect(new DriveSession({}, { random: half }).piece).toBe(0);
    expect(new DriveSession({ only: "zebra" }, { random: half }).piece).toBe(0);
  });

  it.each(exerciseOrder)("places a %s run on the route with the run's controls", (id) => {
    for (const plan of [{ only: id }, { from: id }]) {
      const s = new DriveSession(plan, { random: half });
      expect(onPiece(route[s.piece]!, carCentre(s.car))).toBe(true);
      expect(s.controls).toMatchObject(id === "start" ? { engine: false, belt: false, handbrake: true, gear: "N" } : { engine: true, belt: true, handbrake: false, gear: "1" });
      expect(s.joinTo).toBe(pieceIndex(plan.only ? id : "finish"));
    }
    const only = new DriveSession({ only: id }, { random: half });
    expect(only.lastPiece).toBe(Math.min(57, pieceIndex(id) + 1));
    expect(only.joinFrom).toBe(only.firstPiece);
    expect(only.timeLeft).toBeNull();
  });

  it("draws the light period once from the random source", () => {
    expect(new DriveSession({}, { random: () => 0 }).lightPeriod).toBe(8);
    expect(new DriveSession({}, { random: half }).lightPeriod).toBe(12);
    expect(new DriveSession({}, { random: () => 0.999 }).lightPeriod).toBe(16);
  });
});

describe("traffic lights", () => {
  it.each([
    [0, "green", "red"],
    [7.4, "green", "red"],
    [7.6, "greenBlink", "red"],
    [11.9, "greenBlink", "red"],
    [12.1, "amber", "redAmber"],
    [16.9, "amber", "redAmber"],
    [17.1, "red", "green"],
    [28.9, "red", "greenBlink"],
    [29.1, "redAmber", "amber"],
    [33.9, "redAmber", "amber"],
    [34.1, "green", "red"],
  ] as const)("period 12 s at %f s: north–south %s, east–west %s", (t, ns, ew) => {
    expect(lightFor("north", t, 12)).toBe(ns);
    expect(lightFor("south", t, 12)).toBe(ns);
    expect(lightFor("east", t, 12)).toBe(ew);
    expect(lightFor("west", t, 12)).toBe(ew);
  });

  it("gives each crossroad the light of the way it is entered, and red where there is no junction", () => {
    const s = new DriveSession({}, { random: half });
    expect([s.lightAt("crossroad1"), s.lightAt("crossroadLeft"), s.lightAt("crossroad2"), s.lightAt("crossroadRight")]).toEqual(["green", "green", "red", "red"]);
    expect(s.lightAt("zebra")).toBe("red");
  });

  it("blinks on during the first half of every second", () => {
    const s = new DriveSession({}, { random: half });
    run(s, 0.25);
    expect(s.blinkOn).toBe(true);
    run(s, 0.5);
    expect(s.blinkOn).toBe(false);
  });
});

describe("verdict", () => {
  it.each([
    [["stoodTooLong", "stoodTooLong", "stoodTooLong", "stopTooFar", "stopTooFar", "stopTooFar", "stopTooFar"], 95, true, "passed"],
    [["lineTouch", "lineTouch", "lineTouch", "lineTouch", "lineTouch"], 100, false, "failed"],
  ] as const)("a full run that reaches the finish with %j (%i points) passes: %s", (keys, points, passed, instruction) => {
    const s = new DriveSession({}, { random: half });
    for (const key of keys) s.add(null, key);
    autopilotRun(s);
    expect(s.points).toBe(points);
    expect(s.summary()).toMatchObject({ ending: "done", passed });
    expect(s.instruction).toBe(instruction);
  });

  it("times out a full run at 1200 s with timeUp, ending time", () => {
    const s = new DriveSession({}, { random: half });
    run(s, rules.timeLimit + 1);
    expect(faultsOf(s)).toEqual([
      ["start", "stoodTooLong"],
      ["start", "timeUp"],
    ]);
    expect(s.summary()).toMatchObject({ ending: "time", passed: false });
    expect(s.time).toBeCloseTo(1200, 1);
    expect(s.instruction).toBe("failed");
  });

  it("gives a single exercise no time limit", () => {
    const s = new DriveSession({ only: "railway" }, { random: half });
    s.controls.handbrake = true;
    run(s, rules.timeLimit + 10);
    expect(s.finished).toBe(false);
    expect(s.timeLeft).toBeNull();
  });

  it("the finish button ends the run stopped, once", () => {
    const s = new DriveSession({}, { random: half });
    run(s, 1);
    s.finish();
    const t = s.time;
    s.finish();
    s.step(stepTime);
    expect(s.summary()).toMatchObject({ ending: "stopped", passed: false, time: t });
    expect(s.instruction).toBe("failed");
  });

  it("a summary copies the faults and turns the outcomes into a record", () => {
    const s = new DriveSession({ only: "start" }, { random: half });
    autopilotRun(s);
    const summary = s.summary();
    expect(summary).toEqual({ order: ["start"], violations: [], outcomes: { start: "done" }, time: s.time, ending: "done", passed: false });
    summary.violations.push({ exercise: null, key: "slow", points: 15, at: 0 });
    expect(s.violations).toEqual([]);
  });
});

describe("speeding", () => {
  /** Holds the car at a speed along a long straight for some seconds. */
  const hold = (s: DriveSession, kmh: number, seconds: number) =>
    run(s, seconds, () => {
      s.car.speed = kmh / 3.6;
    });

  it("charges one speeding above 25 km/h until the speed falls below 20", () => {
    const s = new DriveSession({ from: "crossroadLeft" }, { random: half, ...noEdges });
    Object.assign(s, { piece: 31, firstPiece: 31 });
    place(s, 31, { x: 2, y: 0, heading: 0 });
    hold(s, 26.5, 0.5);
    hold(s, 21, 0.5);
    hold(s, 26.5, 0.5);
    expect(faultsOf(s)).toEqual([[null, "speeding"]]);
    hold(s, 19, 0.3);
    hold(s, 26.5, 0.3);
    expect(faultsOf(s)).toEqual([
      [null, "speeding"],
      [null, "speeding"],
    ]);
  });

  it.each([
    [44, []],
    [46, [["acceleration", "speeding"]]],
  ])("allows 45 km/h while the acceleration exercise is active: %i km/h", (kmh, faults) => {
    const s = new DriveSession({ only: "acceleration" }, { random: half, ...noEdges });
    place(s, "acceleration", { x: 10, y: 0, heading: 0 });
    s.controls.gear = "2";
    // The exercise becomes active at the first step; the speed check of that step still had 20 km/h.
    run(s, stepTime);
    hold(s, kmh, 1);
    expect(s.activeId).toBe("acceleration");
    expect(faultsOf(s)).toEqual(faults);
    expect(s.speedLimit).toBeCloseTo(40 / 3.6, 9);
  });
});

describe("line and kerb touches", () => {
  it("charges a rubber line of the parallel bay every 3 s of one contact (at 0, 3 and 6 s)", () => {
    const s = new DriveSession({ only: "parallel" }, { random: half, ...noEdges });
    place(s, "parallel", { x: 5.2, y: -3.55, heading: 0 });
    s.controls.handbrake = true;
    run(s, 7);
    expect(faultsOf(s)).toEqual([
      ["parallel", "lineTouch"],
      ["parallel", "lineTouch"],
      ["parallel", "lineTouch"],
    ]);
    expect(s.violations.map((v) => Math.round(v.at))).toEqual([0, 3, 6]);
  });

  it("charges a box line once per contact", () => {
    const s = new DriveSession({ only: "box" }, { random: half, ...noEdges });
    place(s, "box", { x: 8, y: -1.2, heading: 0 });
    s.controls.handbrake = true;
    run(s, 7);
    expect(faultsOf(s)).toEqual([["box", "lineTouch"]]);
  });

  it("a kerb and an exercise line touched at the same step give one lineTouch, charged to the exercise", () => {
    const piece = route[pieceIndex("parallel")]!;
    const line = piece.lines[2]!;
    const kerb = { a: toWorld(piece.origin, line.a), b: toWorld(piece.origin, line.b) };
    const s = new DriveSession({ only: "parallel" }, { random: half, edges: indexEdges([kerb]) });
    place(s, "parallel", { x: 5.2, y: -3.55, heading: 0 });
    s.controls.handbrake = true;
    run(s, 1);
    expect(faultsOf(s)).toEqual([["parallel", "lineTouch"]]);
  });

  it("a kerb touched alone is charged to the active exercise, once per contact", () => {
    const piece = route[pieceIndex("railway")]!;
    const kerb = { a: toWorld(piece.origin, { x: 2, y: -1.2 }), b: toWorld(piece.origin, { x: 9, y: -1.2 }) };
    const s = new DriveSession({ only: "railway" }, { random: half, edges: indexEdges([kerb]) });
    place(s, "railway", { x: 1, y: 0.5, heading: 0 });
    s.controls.handbrake = true;
    run(s, 0.5);
    place(s, "railway", { x: 1, y: -0.5, heading: 0 });
    run(s, 2);
    expect(faultsOf(s)).toEqual([["railway", "lineTouch"]]);
    place(s, "railway", { x: 1, y: 0.5, heading: 0 });
    run(s, 0.5);
    place(s, "railway", { x: 1, y: -0.5, heading: 0 });
    run(s, 0.5);
    expect(faultsOf(s)).toEqual([
      ["railway", "lineTouch"],
      ["railway", "lineTouch"],
    ]);
  });
});

describe("place exercises", () => {
  it("backing into the box and leaving without turning back is noTurnAround, shown for 5 s", () => {
    const s = new DriveSession({ only: "box" }, { random: half, ...noEdges });
    place(s, "box", { x: 15.6, y: 6.0, heading: -Math.PI / 2 });
    s.controls.handbrake = true;
    run(s, 1);
    expect(s.instruction).toBe("turnBack");
    place(s, pieceIndex("box") + 1, { x: 2.5, y: 0, heading: Math.PI });
    run(s, 2 * stepTime);
    expect(faultsOf(s)).toEqual([["box", "noTurnAround"]]);
    expect(s.summary().outcomes).toEqual({ box: "failed" });
    expect(s.instruction).toBe("noTurnAround");
  });

  it("driving past the box without backing in fails it with notInPlace, which stands for 5 s", () => {
    const s = new DriveSession({ from: "box" }, { random: half, ...noEdges });
    place(s, pieceIndex("box") + 1, { x: 2, y: 0, heading: 0 });
    s.controls.handbrake = true;
    run(s, stepTime);
    expect(faultsOf(s)).toEqual([["box", "notInPlace"]]);
    expect(s.summary().outcomes).toEqual({ box: "failed" });
    run(s, 4.9);
    expect(s.instruction).toBe("notInPlace");
    run(s, 0.2);
    expect(s.instruction).not.toBe("notInPlace");
  });

  it("parks in the box within the white line's tolerance, else notInPlace", () => {
    for (const [y, faults] of [
      [6.0, []],
      [5.8, [["box", "notInPlace"]]],
    ] as const) {
      const s = new DriveSession({ only: "box" }, { random: half, ...noEdges });
      place(s, "box", { x: 15.6, y, heading: -Math.PI / 2 });
      s.controls.handbrake = true;
      run(s, 1);
      expect(faultsOf(s)).toEqual(faults);
    }
  });
});

describe("gears", () => {
  it.each([
    ["R", 1, false],
    ["R", 0.2, true],
    ["1", -1, false],
    ["N", 5, true],
  ] as const)("setGear %s at %f m/s accepted: %s", (gear, speed, ok) => {
    const s = new DriveSession({ only: "zebra" }, { random: half });
    s.car.speed = speed;
    expect(s.setGear(gear)).toBe(ok);
    expect(s.controls.gear).toBe(ok ? gear : "1");
  });
});
