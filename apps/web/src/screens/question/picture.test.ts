import { describe, expect, it } from "vitest";
import { isTap, originIn, pictureKind } from "./picture";

describe("picture rules", () => {
  it.each([
    ["/offline/images/q1.webp", "photo"],
    ["/offline/images/q1.WEBP", "photo"],
    ["/offline/images/q1.webp?v=3", "photo"],
    ["/offline/images/q1.webp#top", "photo"],
    ["/offline/images/1.3.1.svg", "drawing"],
    ["/offline/images/webp.svg", "drawing"],
    ["/offline/images/q1.webp.svg", "drawing"],
  ])("%s is a %s", (address, kind) => {
    expect(pictureKind(address)).toBe(kind);
  });

  it.each([
    [{ x: 5, y: 0 }, true],
    [{ x: 0, y: 8 }, true],
    [{ x: 6, y: 6 }, false],
    [{ x: 20, y: 0 }, false],
  ])("a press ending at %j from its start is a tap: %s", (end, tap) => {
    expect(isTap({ x: 0, y: 0 }, end)).toBe(tap);
  });

  it("places the pointer in percent of the box, clamped to its edges", () => {
    const box = { left: 100, top: 50, width: 200, height: 100 };
    expect(originIn(box, 150, 100)).toEqual({ x: 25, y: 50 });
    expect(originIn(box, 0, 400)).toEqual({ x: 0, y: 100 });
  });
});
