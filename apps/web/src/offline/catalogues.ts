import { isFinished, sessionList } from "./store";
import type { Bank, OfflineStoreRecord, TicketListItem, TicketResult, TopicListItem } from "./types";

/** Every ticket number of the bank in ascending order, with its newest finished result. */
export function ticketList(bank: Bank, record: OfflineStoreRecord): TicketListItem[] {
  const counts = new Map<number, number>();
  for (const q of bank.questions) {
    if (q.ticket !== null) counts.set(q.ticket, (counts.get(q.ticket) ?? 0) + 1);
  }
  const lastResults = new Map<number, { finishedAt: string; result: TicketResult }>();
  for (const s of sessionList(record)) {
    if (s.mode !== "ticket" || !isFinished(s) || s.ticketId === null) continue;
    const seen = lastResults.get(s.ticketId);
    if (seen && seen.finishedAt >= s.finishedAt!) continue;
    lastResults.set(s.ticketId, {
      finishedAt: s.finishedAt!,
      result: { correctCount: s.correctCount, questionCount: s.questionIds.length, passed: s.passed === true },
    });
  }
  return [...counts.keys()]
    .sort((a, b) => a - b)
    .map((id) => ({ id, questionCount: counts.get(id)!, lastResult: lastResults.get(id)?.result ?? null }));
}

/** The bank's topics that hold questions, in bank order; ids stay positions, so they have gaps. */
export function topicList(bank: Bank): TopicListItem[] {
  const counts = new Map<string, number>();
  for (const q of bank.questions) {
    if (q.topic !== null) counts.set(q.topic, (counts.get(q.topic) ?? 0) + 1);
  }
  return bank.topics.flatMap((topic, i) => {
    const questionCount = counts.get(topic.slug) ?? 0;
    return questionCount > 0 ? [{ id: i + 1, slug: topic.slug, title: topic.title, questionCount }] : [];
  });
}
