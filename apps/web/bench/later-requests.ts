// Every kind of request the screens send, repeated over a full store, each
// timed on its own. Shared by the Node run and the page run of the benchmark.
import type { SessionView } from "../src/offline/types";

export type Request = <T>(path: string, options?: { method?: string; json?: unknown }) => Promise<T>;
export type Timings = Record<string, number[]>;

export async function laterRequests(request: Request, rounds: number, now: () => number): Promise<Timings> {
  const timings: Timings = {};
  const timed = async <T>(name: string, path: string, options?: { method?: string; json?: unknown }): Promise<T> => {
    const started = now();
    const value = await request<T>(path, options);
    (timings[name] ??= []).push(now() - started);
    return value;
  };
  for (let round = 0; round < rounds; round++) {
    await timed("me", "/api/me");
    await timed("tickets", "/api/tickets");
    await timed("topics", "/api/topics");
    const { session } = await timed<SessionView>("start", "/api/quiz-sessions", { method: "POST", json: { mode: "ticket", ticketId: (round % 67) + 1 } });
    for (const questionId of session.questionIds) {
      await timed("answer", `/api/quiz-sessions/${session.id}/answers`, { method: "POST", json: { questionId, selectedIndex: round % 2 } });
    }
    await timed("get", `/api/quiz-sessions/${session.id}`);
    await timed("finish", `/api/quiz-sessions/${session.id}/finish`, { method: "POST" });
    await timed("bookmark", `/api/bookmarks/${session.questionIds[0]}`, { method: "PUT" });
    await timed("unbookmark", `/api/bookmarks/${session.questionIds[0]}`, { method: "DELETE" });
  }
  return timings;
}

export function percentile(values: number[], p: number): number {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)]!;
}
