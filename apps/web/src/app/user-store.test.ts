import { beforeEach, describe, expect, it, vi } from "vitest";
import type { UserView } from "../offline/types";

const apiRequest = vi.fn();
vi.mock("./api/request", () => ({ apiRequest: (...args: unknown[]) => apiRequest(...args) }));

const { login, refreshUser, setLocale, userStore } = await import("./user-store");

const learner = (patch: Partial<UserView> = {}): UserView => ({
  id: "offline",
  telegramId: 0,
  firstName: "O'quvchi",
  locale: "uz-Latn",
  lastName: null,
  username: null,
  examDate: null,
  currentStreak: 0,
  longestStreak: 0,
  ...patch,
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

beforeEach(() => {
  apiRequest.mockReset();
  userStore.setState({ status: "loading", user: null, error: null });
});

describe("login", () => {
  it("shares one run between concurrent calls", async () => {
    const reply = deferred<{ user: UserView }>();
    apiRequest.mockReturnValueOnce(reply.promise);
    const first = login();
    const second = login();
    expect(second).toBe(first);
    reply.resolve({ user: learner() });
    await first;
    expect(apiRequest).toHaveBeenCalledTimes(1);
    expect(userStore.getState()).toMatchObject({ status: "authenticated", user: learner() });
  });

  it("signs out and clears the token slot when the learner cannot be read", async () => {
    const removed: string[] = [];
    vi.stubGlobal("localStorage", { removeItem: (key: string) => removed.push(key) });
    apiRequest.mockRejectedValueOnce(new Error("The question bank is missing (404)"));
    await login();
    expect(userStore.getState()).toMatchObject({ status: "signed-out", user: null });
    expect(removed).toEqual(["velorin.token"]);
    vi.unstubAllGlobals();
  });
});

describe("refreshUser", () => {
  it("replaces the learner, and keeps it when the request fails", async () => {
    userStore.setState({ status: "authenticated", user: learner() });
    apiRequest.mockResolvedValueOnce({ user: learner({ currentStreak: 3 }) });
    await refreshUser();
    expect(userStore.getState().user?.currentStreak).toBe(3);
    apiRequest.mockRejectedValueOnce(new Error("gone"));
    await refreshUser();
    expect(userStore.getState().user?.currentStreak).toBe(3);
  });

  it("does nothing before sign-in", async () => {
    await refreshUser();
    expect(apiRequest).not.toHaveBeenCalled();
  });
});

describe("setLocale", () => {
  beforeEach(() => userStore.setState({ status: "authenticated", user: learner() }));

  it("switches at once, then takes the stored record", async () => {
    const reply = deferred<{ user: UserView }>();
    apiRequest.mockReturnValueOnce(reply.promise);
    const done = setLocale("ru");
    expect(userStore.getState().user?.locale).toBe("ru");
    expect(apiRequest).toHaveBeenCalledWith("/api/me", { method: "PATCH", json: { locale: "ru" } });
    reply.resolve({ user: learner({ locale: "ru", currentStreak: 2 }) });
    await done;
    expect(userStore.getState().user).toEqual(learner({ locale: "ru", currentStreak: 2 }));
  });

  it("puts the previous record back when storing fails", async () => {
    const before = userStore.getState().user;
    apiRequest.mockRejectedValueOnce(new Error("refused"));
    await setLocale("uz-Cyrl");
    expect(userStore.getState().user).toBe(before);
  });

  it("sends nothing for the current language or without a learner", async () => {
    await setLocale("uz-Latn");
    userStore.setState({ user: null });
    await setLocale("ru");
    expect(apiRequest).not.toHaveBeenCalled();
  });

  it("does not undo a later switch when an earlier one fails", async () => {
    const first = deferred<{ user: UserView }>();
    apiRequest.mockReturnValueOnce(first.promise).mockResolvedValueOnce({ user: learner({ locale: "uz-Cyrl" }) });
    const a = setLocale("ru");
    const b = setLocale("uz-Cyrl");
    await b;
    first.reject(new Error("refused"));
    await a;
    expect(userStore.getState().user?.locale).toBe("uz-Cyrl");
  });
});
