import { describe, expect, it } from "vitest";
import { toLocal } from "../course/geometry.ts";
import { carFront } from "../car/state.ts";
import { pieceIndex, route } from "../route/route.ts";
import { stepTime } from "./autopilot.test-driver.ts";
import { indexEdges } from "./lines.ts";
import { DriveSession } from "./session.ts";
import { faultsOf, place, run } from "./testing.test-driver.ts";

const options = { random: () => 0.5, edges: indexEdges([]) };

/** A session continued from an exercise, with the car standing at a piece of the route before it. */
function at(from: Parameters<typeof pieceIndex>[0], piece: number, x: number, y = 0, heading = 0) {
  const s = new DriveSession({ from }, options);
  Object.assign(s, { piece, firstPiece: piece });
  place(s, piece, { x, y, heading });
  s.controls.handbrake = true;
  return s;
}

/** Drives forward at a steady speed for some seconds. */
function drive(s: DriveSession, seconds: number, speed = 2) {
  s.controls.handbrake = false;
  run(s, seconds, () => {
    s.car.speed = speed;
  });
}

describe("short cuts", () => {
  it("landing on the piece two ahead, still before the next exercise, continues without a fault", () => {
    const s = at("crossroadLeft", 29, 5);
    run(s, stepTime);
    place(s, 31, { x: 10, y: 0, heading: 0 });
    run(s, stepTime);
    expect(s.piece).toBe(31);
    expect(s.offRoute).toBe(false);
    expect(faultsOf(s)).toEqual([]);
  });

  it("landing on the piece right after the next exercise charges offRoute to it, and it ends failed as passed by", () => {
    const s = at("crossroadLeft", 33, 5);
    run(s, stepTime);
    place(s, pieceIndex("crossroadLeft") + 1, { x: 8, y: 0, heading: 0 });
    run(s, stepTime);
    expect(s.piece).toBe(pieceIndex("crossroadLeft") + 1);
    expect(faultsOf(s)).toEqual([["crossroadLeft", "offRoute"]]);
    expect(s.outcomes.get("crossroadLeft")).toBe("failed");
    expect(s.order[s.current]).toBe("emergency");
  });

  it("a piece ahead that is driven against is no short cut", () => {
    const s = at("crossroadLeft", 29, 5);
    run(s, stepTime);
    place(s, 31, { x: 10, y: 0, heading: Math.PI });
    run(s, stepTime);
    expect(s.piece).toBe(29);
    expect(s.offRoute).toBe(true);
  });
});

describe("leaving and rejoining the route", () => {
  it("steering straight back onto the same piece costs one offRoute; back on within 1 m of it", () => {
    const s = at("crossroadLeft", 31, 5);
    run(s, stepTime);
    place(s, 31, { x: 10, y: 1.7 + 1.4, heading: 0 });
    run(s, 0.5);
    expect(s.offRoute).toBe(true);
    expect(s.instruction).toBe("offRoute");
    place(s, 31, { x: 12, y: 1.7 + 0.9, heading: 0 });
    run(s, stepTime);
    expect(s.offRoute).toBe(false);
    place(s, 31, { x: 14, y: 1.7 + 1.4, heading: 0 });
    run(s, stepTime);
    expect(faultsOf(s)).toEqual([
      [null, "offRoute"],
      [null, "offRoute"],
    ]);
  });

  it("off the route, arriving on a crossroad's approach before its stop line rejoins at once", () => {
    const s = at("crossroadLeft", 33, 5);
    run(s, stepTime);
    place(s, 31, { x: 20, y: 8, heading: 0 });
    run(s, stepTime);
    expect(s.offRoute).toBe(true);
    place(s, "crossroadRight", { x: 0.5, y: 0, heading: 0 });
    run(s, stepTime);
    expect(s.offRoute).toBe(false);
    expect(s.piece).toBe(pieceIndex("crossroadRight"));
    expect(s.order[s.current]).toBe("crossroadRight");
    expect(["crossroadLeft", "emergency", "railway", "acceleration", "parallel"].map((id) => s.outcomes.get(id as never))).toEqual(
      Array(5).fill("failed"),
    );
    expect(faultsOf(s)).toEqual([[null, "offRoute"]]);
  });

  it("rejoining on the estakada with the front past its stop line goes on with the next exercise; the estakada fails", () => {
    const s = at("zebra", 1, 1);
    run(s, stepTime);
    place(s, 1, { x: 2, y: 9, heading: 0 });
    run(s, stepTime);
    expect(s.offRoute).toBe(true);
    place(s, "estakada", { x: 10, y: 0, heading: 0 });
    drive(s, 1);
    expect(s.offRoute).toBe(true);
    drive(s, 2.5);
    expect(s.offRoute).toBe(false);
    expect(s.piece).toBe(pieceIndex("estakada") + 1);
    expect(s.order[s.current]).toBe("turns");
    expect(s.outcomes.get("zebra")).toBe("failed");
    expect(s.outcomes.get("estakada")).toBe("failed");
    expect(faultsOf(s)).toEqual([[null, "offRoute"]]);
  });

  it("rejoining needs 6 m of forward driving along a lane within 45° of it", () => {
    const s = at("crossroadLeft", 29, 5);
    run(s, stepTime);
    place(s, 29, { x: 5, y: 9, heading: 0 });
    run(s, stepTime);
    place(s, 45, { x: 5, y: -1.2, heading: 0.9 });
    drive(s, 1.5);
    expect(s.offRoute).toBe(true);
    place(s, 45, { x: 5, y: -1.2, heading: 0.3 });
    drive(s, 2.9);
    expect(s.offRoute).toBe(true);
    drive(s, 0.2);
    expect(s.offRoute).toBe(false);
    expect(s.piece).toBe(45);
    expect(s.order[s.current]).toBe("parallel");
    expect(faultsOf(s)).toEqual([[null, "offRoute"]]);
  });

  it("an exercise rejoined at its own piece can be driven again", () => {
    const s = at("zebra", 1, 1);
    run(s, stepTime);
    place(s, 1, { x: 2, y: 9, heading: 0 });
    run(s, stepTime);
    place(s, "zebra", { x: 0, y: 0, heading: 0 });
    drive(s, 3.5, 2);
    expect(s.offRoute).toBe(false);
    expect(s.order[s.current]).toBe("zebra");
  });
});

describe("announcements", () => {
  /** Places the car so that its front is `d` metres before a piece's origin, along the piece's start heading. */
  function frontBefore(s: DriveSession, piece: number, d: number, onPiece: number) {
    const target = route[piece]!.origin;
    const p = route[onPiece]!;
    const local = toLocal(p.origin, { x: target.x - Math.cos(target.heading) * (d + 3.525), y: target.y - Math.sin(target.heading) * (d + 3.525) });
    place(s, onPiece, { x: local.x, y: local.y, heading: target.heading - p.origin.heading });
    Object.assign(s, { piece: onPiece, firstPiece: onPiece });
  }

  it("tells a bend without a distance of its own 25 m ahead, measured along its start heading", () => {
    const s = new DriveSession({ from: "parallel" }, options);
    frontBefore(s, 48, 25.5, 47);
    run(s, stepTime);
    expect(s.instruction).toBe("follow");
    frontBefore(s, 48, 24.5, 47);
    run(s, stepTime);
    expect(s.instruction).toBe("turnLeft");
    expect(toLocal(route[48]!.origin, carFront(s.car)).x).toBeCloseTo(-24.5, 6);
  });

  it("tells a bend with its own distance that close (the bend before the box, 13 m)", () => {
    const s = new DriveSession({ from: "box" }, options);
    frontBefore(s, 22, 13.5, 21);
    s.current = 0;
    run(s, stepTime);
    expect(s.instruction).toBe("follow");
    frontBefore(s, 22, 12.5, 21);
    run(s, stepTime);
    expect(s.instruction).toBe("turnRight");
  });

  it("announces within 30 m with no bend in between, keeps it when the car backs away", () => {
    const s = new DriveSession({ from: "finish" }, options);
    const finish = pieceIndex("finish");
    place(s, finish - 1, { x: 2, y: 0, heading: 0 });
    Object.assign(s, { piece: finish - 1, firstPiece: finish - 1 });
    run(s, stepTime);
    expect(s.instruction).toBe("follow");
    place(s, finish - 1, { x: 9, y: 0, heading: 0 });
    run(s, stepTime);
    expect(s.instruction).toBe("finish");
    place(s, finish - 1, { x: 2, y: 0, heading: 0 });
    run(s, stepTime);
    expect(s.instruction).toBe("finish");
  });

  it("announces the turns 45 m ahead with one bend between", () => {
    const s = new DriveSession({ from: "turns" }, options);
    place(s, 7, { x: 1, y: 0, heading: 0 });
    Object.assign(s, { piece: 7, firstPiece: 7 });
    run(s, stepTime);
    expect(s.instruction).toBe("turns");
  });

  it("near a crossroad's light: the turn's indicator first, then the light", () => {
    const s = new DriveSession({ from: "crossroadLeft" }, options);
    const i = pieceIndex("crossroadLeft");
    place(s, i - 1, { x: 10, y: 0, heading: 0 });
    Object.assign(s, { piece: i - 1, firstPiece: i - 1 });
    run(s, stepTime);
    expect(s.instruction).toBe("signalLeft");
    s.toggleIndicator("left");
    run(s, stepTime);
    expect(s.instruction).toBe(s.lightAt("crossroadLeft") === "green" ? "green" : "red");
  });
});

describe("standing hints", () => {
  it.each([
    [{ engine: false }, "engine"],
    [{ handbrake: true }, "handbrakeOff"],
    [{ gear: "N" as const }, "gear1"],
  ])("pressing the gas for 1 s with %o standing says %s", (controls, hint) => {
    const s = new DriveSession({ only: "railway" }, options);
    Object.assign(s.controls, controls, { throttle: 0.5 });
    run(s, 0.7);
    expect(s.instruction).not.toBe(hint);
    run(s, 0.3);
    expect(s.instruction).toBe(hint);
  });

  it("does not hint below 0.3 of throttle", () => {
    const s = new DriveSession({ only: "railway" }, options);
    Object.assign(s.controls, { engine: false, throttle: 0.3 });
    run(s, 2);
    expect(s.instruction).not.toBe("engine");
  });
});
