import { afterEach, describe, expect, it, vi } from "vitest";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.resetModules();
});

describe("host signals", () => {
  it.each([
    ["me.velorin.uz", true],
    ["me.localhost", true],
    ["app.localhost", false],
    ["home.me.example", false],
    ["", false],
  ])("%j is an operator host: %s", async (hostname, operator) => {
    const { isOperatorHost } = await import("./host");
    expect(isOperatorHost(hostname)).toBe(operator);
  });

  it("reads the desktop host from the shell's bridge global when the module loads", async () => {
    expect((await import("./host")).isDesktopHost).toBe(false);
    vi.resetModules();
    vi.stubGlobal("__VELORIN__", { version: "0.3.93", invoke: () => Promise.resolve(null) });
    expect((await import("./host")).isDesktopHost).toBe(true);
  });

  it("counts a messenger object without start data as outside the messenger", async () => {
    const notificationOccurred = vi.fn();
    vi.stubGlobal("Telegram", { WebApp: { initData: "", HapticFeedback: { notificationOccurred } } });
    const { haptic, insideMessenger } = await import("./host");
    expect(insideMessenger()).toBe(false);
    haptic("success");
    expect(notificationOccurred).not.toHaveBeenCalled();
  });

  it("passes haptics to the messenger only inside it", async () => {
    const notificationOccurred = vi.fn();
    vi.stubGlobal("Telegram", { WebApp: { initData: "query_id=1", HapticFeedback: { notificationOccurred } } });
    const { haptic } = await import("./host");
    haptic("error");
    expect(notificationOccurred).toHaveBeenCalledWith("error");
  });
});
