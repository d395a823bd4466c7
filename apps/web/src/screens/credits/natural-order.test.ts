import { describe, expect, it } from "vitest";
import { compareSignNumbers } from "./natural-order";

describe("sign numbers in natural order", () => {
  it.each([
    [["1.10", "1.2", "1.1"], ["1.1", "1.2", "1.10"]],
    [["1.11.1", "1.10", "1.11", "1.2"], ["1.2", "1.10", "1.11", "1.11.1"]],
    [["7.4.5", "3.24", "10.1", "3.3", "7.4"], ["3.3", "3.24", "7.4", "7.4.5", "10.1"]],
    [["5.15.2", "5.15.10", "5.15.1"], ["5.15.1", "5.15.2", "5.15.10"]],
  ])("sorts %j as %j", (input, sorted) => {
    expect([...input].sort(compareSignNumbers)).toEqual(sorted);
  });

  it("treats equal numbers as equal and keeps letter suffixes apart", () => {
    expect(compareSignNumbers("2.4", "2.4")).toBe(0);
    expect(["8.2a", "8.2", "8.2b"].sort(compareSignNumbers)).toEqual(["8.2", "8.2a", "8.2b"]);
  });
});
