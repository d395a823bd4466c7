import { matchRoutes } from "react-router-dom";
import { describe, expect, it } from "vitest";
import { isActiveEntry } from "./frame/active-entry";
import { isImmersivePath } from "../lib/page-frame/immersive";
import { routes } from "./routes";

function leaf(pathname: string) {
  const matches = matchRoutes(routes, pathname) ?? [];
  const last = matches[matches.length - 1];
  return { path: last?.route.index ? "/" : last?.route.path, params: last?.params };
}

describe("route table", () => {
  it.each([
    ["/", "/", {}],
    ["/tickets", "tickets", {}],
    ["/topics", "topics", {}],
    ["/quiz/exam", "quiz/:mode/:targetId?", { mode: "exam" }],
    ["/quiz/ticket/3", "quiz/:mode/:targetId?", { mode: "ticket", targetId: "3" }],
    ["/quiz/ticket/abc", "quiz/:mode/:targetId?", { mode: "ticket", targetId: "abc" }],
    ["/results/abc-123", "results/:sessionId", { sessionId: "abc-123" }],
    ["/avtodrom", "avtodrom", {}],
    ["/sheets", "sheets", {}],
    ["/sheets/game", "sheets/game", {}],
    ["/sheets/numbers", "sheets/numbers", {}],
    ["/sheets/five", "sheets/five", {}],
    ["/sheets/stopping", "sheets/:sheetId", { sheetId: "stopping" }],
    ["/sheets/game/screen", "sheets/:sheetId/screen", { sheetId: "game" }],
    ["/sheets/stopping/poster", "sheets/:sheetId/poster", { sheetId: "stopping" }],
    ["/credits", "credits", {}],
  ])("%s opens %s", (pathname, path, params) => {
    const found = leaf(pathname);
    expect(found.path).toBe(path);
    expect(found.params).toMatchObject(params);
  });

  it.each(["/no/such/page", "/quiz", "/quiz/ticket/3/extra", "/results", "/sheets/a/b", "/Tickets2"])("%s falls to the catch-all", (pathname) => {
    expect(leaf(pathname).path).toBe("*");
  });
});

describe("immersive pages and active rail entries", () => {
  it.each([
    ["/quiz/exam", true],
    ["/quiz/ticket/5", true],
    ["/sheets/five", true],
    ["/sheets/stopping/screen", true],
    ["/sheets/stopping/poster", true],
    ["/sheets", false],
    ["/sheets/stopping", false],
    ["/sheets/game", false],
    ["/results/x", false],
    ["/", false],
  ])("%s immersive: %s", (pathname, immersive) => {
    expect(isImmersivePath(pathname)).toBe(immersive);
  });

  it.each([
    ["/", "/", true],
    ["/tickets", "/", false],
    ["/sheets", "/sheets", true],
    ["/sheets/stopping", "/sheets", true],
    ["/sheetsx", "/sheets", false],
    ["/tickets", "/topics", false],
  ])("on %s the entry %s is active: %s", (pathname, target, active) => {
    expect(isActiveEntry(pathname, target)).toBe(active);
  });
});
