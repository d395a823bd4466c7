import { describe, expect, it } from "vitest";
import { effectiveScheme, readMode, THEME_STORAGE_KEY, writeMode } from "./theme";

function memoryStorage(initial?: string) {
  const items = new Map<string, string>(initial === undefined ? [] : [[THEME_STORAGE_KEY, initial]]);
  return {
    items,
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, value),
    removeItem: (key: string) => void items.delete(key),
  };
}

const broken = {
  getItem: () => {
    throw new Error("denied");
  },
  setItem: () => {
    throw new Error("full");
  },
  removeItem: () => {
    throw new Error("denied");
  },
};

describe("stored appearance mode", () => {
  it.each([
    ["light", "light"],
    ["dark", "dark"],
    [undefined, "system"],
    ["system", "system"],
    ["Dark", "system"],
    ["", "system"],
  ] as const)("reads %j as %s", (stored, mode) => {
    expect(readMode(memoryStorage(stored))).toBe(mode);
  });

  it("reads unreadable or missing storage as system", () => {
    expect(readMode(broken)).toBe("system");
    expect(readMode(undefined)).toBe("system");
  });

  it("stores light and dark as words and system by removing the key", () => {
    const storage = memoryStorage("light");
    writeMode(storage, "dark");
    expect(storage.items.get(THEME_STORAGE_KEY)).toBe("dark");
    writeMode(storage, "system");
    expect(storage.items.has(THEME_STORAGE_KEY)).toBe(false);
  });

  it("ignores storage that refuses writes", () => {
    expect(() => writeMode(broken, "dark")).not.toThrow();
    expect(() => writeMode(broken, "system")).not.toThrow();
  });

  it.each([
    ["light", true, "light"],
    ["dark", false, "dark"],
    ["system", true, "dark"],
    ["system", false, "light"],
  ] as const)("mode %s with a dark system preference %s gives %s", (mode, prefersDark, scheme) => {
    expect(effectiveScheme(mode, prefersDark)).toBe(scheme);
  });
});
