import { describe, expect, it } from "vitest";
import type { StartRequest } from "../offline/types";
import { parseQuizPath, quizPath } from "./quiz-path";

const requests: [StartRequest, string][] = [
  [{ mode: "ticket", ticketId: 5 }, "/quiz/ticket/5"],
  [{ mode: "ticket", ticketId: 68 }, "/quiz/ticket/68"],
  [{ mode: "topic", topicId: 103 }, "/quiz/topic/103"],
  [{ mode: "mistakes", fromSessionId: "0f8e2a4c-1b3d-4e5f-9a7b-C6D5E4F3A2B1" }, "/quiz/mistakes/0f8e2a4c-1b3d-4e5f-9a7b-C6D5E4F3A2B1"],
  [{ mode: "challenge", code: "abc123" }, "/quiz/challenge/abc123"],
  [{ mode: "challenge", code: "a1b2c3d4e5f6g7h8" }, "/quiz/challenge/a1b2c3d4e5f6g7h8"],
  [{ mode: "exam" }, "/quiz/exam"],
  [{ mode: "mistakes" }, "/quiz/mistakes"],
  [{ mode: "bookmarks" }, "/quiz/bookmarks"],
  [{ mode: "marathon" }, "/quiz/marathon"],
  [{ mode: "signs" }, "/quiz/signs"],
  [{ mode: "smart" }, "/quiz/smart"],
];

function parsePath(path: string): StartRequest | null {
  const [, quiz, mode, targetId, ...rest] = path.split("/");
  return quiz === "quiz" && rest.length === 0 ? parseQuizPath(mode, targetId) : null;
}

describe("quiz path", () => {
  it.each(requests)("%j ⇄ %s", (request, path) => {
    expect(quizPath(request)).toBe(path);
    expect(parsePath(path)).toEqual(request);
  });

  it.each([
    ["ticket", undefined],
    ["ticket", "abc"],
    ["ticket", "0"],
    ["ticket", "-3"],
    ["ticket", "007"],
    ["ticket", "1.5"],
    ["ticket", "1e3"],
    ["ticket", " 4"],
    ["ticket", "99999999999999999999"],
    ["topic", "0"],
    ["topic", undefined],
    ["mistakes", "0f8e2a4c-1b3d-4e5f-9a7b-c6d5e4f3a2b"],
    ["mistakes", "0f8e2a4c-1b3d-4e5f-9a7b-c6d5e4f3a2bg"],
    ["challenge", "abc12"],
    ["challenge", "ABC123"],
    ["challenge", "a1b2c3d4e5f6g7h8i"],
    ["challenge", undefined],
    ["exam", "3"],
    ["signs", "x"],
    ["duel", undefined],
    ["constructor", undefined],
    [undefined, undefined],
  ])("mode %j with target %j names no quiz", (mode, targetId) => {
    expect(parseQuizPath(mode, targetId)).toBeNull();
  });
});
