import { describe, expect, it } from "vitest";
import { apiPath } from "./api-path";

describe("apiPath", () => {
  it.each([
    [["quiz-sessions", "3f2a-11", "finish"], "/api/quiz-sessions/3f2a-11/finish"],
    [["bookmarks", "42"], "/api/bookmarks/42"],
    // A value can neither add a segment nor climb out of its own.
    [["quiz-sessions", "../bookmarks/5"], "/api/quiz-sessions/%2E%2E%2Fbookmarks%2F5"],
    [["quiz-sessions", ".."], "/api/quiz-sessions/%2E%2E"],
    [["quiz-sessions", "a?b#c d"], "/api/quiz-sessions/a%3Fb%23c%20d"],
  ])("%j → %s", (segments, path) => {
    expect(apiPath(...segments)).toBe(path);
  });
});
