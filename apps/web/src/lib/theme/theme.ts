import { createStore, useStore } from "zustand";

export type AppearanceMode = "light" | "dark" | "system";
export type Scheme = "light" | "dark";

export const THEME_STORAGE_KEY = "velorin.theme";

/** The stored choice: `light` or `dark`; a missing, unreadable or other value is `system`. */
export function readMode(storage: Pick<Storage, "getItem"> | undefined): AppearanceMode {
  try {
    const value = storage?.getItem(THEME_STORAGE_KEY);
    return value === "light" || value === "dark" ? value : "system";
  } catch {
    return "system";
  }
}

/** `system` is stored by removing the key. A storage that refuses keeps the choice for this page only. */
export function writeMode(storage: Pick<Storage, "setItem" | "removeItem"> | undefined, mode: AppearanceMode): void {
  try {
    if (mode === "system") storage?.removeItem(THEME_STORAGE_KEY);
    else storage?.setItem(THEME_STORAGE_KEY, mode);
  } catch {
    // Unwritable storage: the choice holds for the life of the page.
  }
}

export function effectiveScheme(mode: AppearanceMode, systemPrefersDark: boolean): Scheme {
  return mode === "system" ? (systemPrefersDark ? "dark" : "light") : mode;
}

function safeStorage(): Storage | undefined {
  try {
    return globalThis.localStorage;
  } catch {
    return undefined;
  }
}

const darkQuery = () => globalThis.matchMedia?.("(prefers-color-scheme: dark)");

interface ThemeState {
  mode: AppearanceMode;
  systemPrefersDark: boolean;
}

export const themeStore = createStore<ThemeState>(() => ({
  mode: readMode(safeStorage()),
  systemPrefersDark: darkQuery()?.matches ?? false,
}));

function apply({ mode, systemPrefersDark }: ThemeState): void {
  document.documentElement.setAttribute("data-theme", effectiveScheme(mode, systemPrefersDark));
}

/** Applies the appearance now and keeps `data-theme` in step with the mode and the system preference. */
export function startAppearance(): () => void {
  apply(themeStore.getState());
  const unsubscribe = themeStore.subscribe(apply);
  const query = darkQuery();
  const onChange = (event: MediaQueryListEvent) => themeStore.setState({ systemPrefersDark: event.matches });
  query?.addEventListener("change", onChange);
  return () => {
    unsubscribe();
    query?.removeEventListener("change", onChange);
  };
}

export function setAppearanceMode(mode: AppearanceMode): void {
  writeMode(safeStorage(), mode);
  themeStore.setState({ mode });
}

export function useAppearanceMode(): AppearanceMode {
  return useStore(themeStore, (state) => state.mode);
}
