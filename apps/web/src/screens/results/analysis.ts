// What the results screen derives from a finished session: counts, the
// per-topic tally, the one piece of advice and the time spent.
import type { SessionQuestion, SessionViewSession, StartRequest } from "../../offline/types";

export interface ResultCounts {
  total: number;
  unanswered: number;
  missed: number;
  answered: number;
}

export function resultCounts(session: SessionViewSession): ResultCounts {
  const total = session.questionIds.length;
  return {
    total,
    unanswered: total - session.correctCount - session.wrongCount,
    missed: total - session.correctCount,
    answered: session.correctCount + session.wrongCount,
  };
}

export interface TopicTallyEntry {
  topicId: number;
  missed: number;
  total: number;
}

/** Topics with at least one miss, most missed first, then most questions; ties keep first appearance. */
export function topicTally(session: SessionViewSession, questions: readonly SessionQuestion[]): TopicTallyEntry[] {
  const byTopic = new Map<number, TopicTallyEntry>();
  for (const question of questions) {
    if (question.topicId == null) continue;
    const position = session.questionIds.indexOf(question.id);
    let entry = byTopic.get(question.topicId);
    if (!entry) byTopic.set(question.topicId, (entry = { topicId: question.topicId, missed: 0, total: 0 }));
    entry.total += 1;
    if (session.answers[position] !== question.correctIndex) entry.missed += 1;
  }
  // Array.prototype.sort is stable, so equal entries keep their first-seen order.
  return [...byTopic.values()].filter((e) => e.missed > 0).sort((a, b) => b.missed - a.missed || b.total - a.total);
}

/** Mistakes allowed in the examination. */
export const EXAM_MAX_MISTAKES = 2;

export type Advice =
  | { key: "analysis.advicePerfect" }
  | { key: "analysis.adviceExamFailed"; max: number; count: number }
  | { key: "analysis.adviceTopic"; topicId: number }
  | { key: "analysis.adviceRetry" };

export function advice(
  session: SessionViewSession,
  tally: readonly TopicTallyEntry[],
  knownTopic: (topicId: number) => boolean,
): Advice {
  const { missed } = resultCounts(session);
  if (missed === 0) return { key: "analysis.advicePerfect" };
  if (session.mode === "exam" && session.passed === false)
    return { key: "analysis.adviceExamFailed", max: EXAM_MAX_MISTAKES, count: missed };
  const worst = tally[0];
  if (worst && knownTopic(worst.topicId) && worst.missed >= 2) return { key: "analysis.adviceTopic", topicId: worst.topicId };
  return { key: "analysis.adviceRetry" };
}

/** Sessions left open this long are not timed in the analysis. */
export const TIME_LINE_CUTOFF_SECONDS = 10_800;

/** Seconds from start to finish, never below 0; null while unfinished. */
export function timeSpent(session: SessionViewSession): number | null {
  if (!session.finishedAt) return null;
  return Math.max(0, (Date.parse(session.finishedAt) - Date.parse(session.startedAt)) / 1000);
}

export interface TimeLine {
  spent: number;
  perQuestion: number;
  limit: number | null;
}

export function timeLine(session: SessionViewSession): TimeLine | null {
  const spent = timeSpent(session);
  const { answered } = resultCounts(session);
  if (spent == null || answered === 0 || spent >= TIME_LINE_CUTOFF_SECONDS) return null;
  return { spent, perQuestion: Math.round(spent / answered), limit: session.timeLimitSeconds };
}

/** The start request that repeats the session's kind of quiz. */
export function retryRequest(session: SessionViewSession): StartRequest {
  if (session.mode === "ticket" && session.ticketId != null) return { mode: "ticket", ticketId: session.ticketId };
  if (session.mode === "topic" && session.topicId != null) return { mode: "topic", topicId: session.topicId };
  return { mode: session.mode } as StartRequest;
}
