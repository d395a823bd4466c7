import { createStore, useStore } from "zustand";
import type { LocaleCode, UserResponse, UserView } from "../offline/types";
import { apiRequest } from "./api/request";

export type UserStatus = "loading" | "authenticated" | "signed-out" | "error";

export interface UserState {
  status: UserStatus;
  user: UserView | null;
  /** Failure text of the messenger sign-in, which this program never runs. */
  error: string | null;
}

/** Request-layer token slot; nothing writes it here, start-up clears it when the learner cannot be read. */
const TOKEN_STORAGE_KEY = "velorin.token";

export const userStore = createStore<UserState>(() => ({ status: "loading", user: null, error: null }));

function clearToken(): void {
  try {
    globalThis.localStorage?.removeItem(TOKEN_STORAGE_KEY);
  } catch {
    // Unavailable storage holds no token either.
  }
}

let running: Promise<void> | null = null;

/** Start-up sign-in: reads the learner. Calls made while one runs share it. */
export function login(): Promise<void> {
  running ??= (async () => {
    try {
      const { user } = await apiRequest<UserResponse>("/api/me");
      userStore.setState({ status: "authenticated", user, error: null });
    } catch {
      clearToken();
      userStore.setState({ status: "signed-out", user: null });
    } finally {
      running = null;
    }
  })();
  return running;
}

/** Reloads the learner so that the streak is current; a failure keeps the record already held. */
export async function refreshUser(): Promise<void> {
  if (userStore.getState().status !== "authenticated") return;
  try {
    const { user } = await apiRequest<UserResponse>("/api/me");
    userStore.setState({ user });
  } catch {
    // The record already held stays.
  }
}

/**
 * Switches the interface language at once and stores it; when storing fails the
 * previous record comes back, and with it the previous language, unless a later
 * change has replaced the record meanwhile.
 */
export async function setLocale(locale: LocaleCode): Promise<void> {
  const previous = userStore.getState().user;
  if (!previous || previous.locale === locale) return;
  const optimistic: UserView = { ...previous, locale };
  userStore.setState({ user: optimistic });
  try {
    const { user } = await apiRequest<UserResponse>("/api/me", { method: "PATCH", json: { locale } });
    userStore.setState({ user });
  } catch {
    if (userStore.getState().user === optimistic) userStore.setState({ user: previous });
  }
}

export function useUserState<T>(selector: (state: UserState) => T): T {
  return useStore(userStore, selector);
}

export function useUser(): UserView | null {
  return useStore(userStore, (state) => state.user);
}
