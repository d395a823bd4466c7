// The bank file's exact bytes: compact JSON, record fields in their fixed
// order, localized keys as ru, uz-Cyrl, uz-Latn, non-ASCII letters as they are.
import type { BankQuestion, BankTopic, LocalizedText } from "../../src/offline/types.ts";

const localized = (t: LocalizedText) => ({ ru: t.ru, "uz-Cyrl": t["uz-Cyrl"], "uz-Latn": t["uz-Latn"] });

const topicRecord = (t: BankTopic) => ({ slug: t.slug, title: localized(t.title), order: t.order });

const questionRecord = (q: BankQuestion) => ({
  id: q.id,
  ticket: q.ticket,
  position: q.position,
  topic: q.topic,
  body: localized(q.body),
  options: q.options.map(localized),
  correctIndex: q.correctIndex,
  explanation: q.explanation === null ? null : localized(q.explanation),
  image: q.image,
  tags: [...q.tags],
});

export function serialiseBank(builtAt: string, topics: BankTopic[], questions: BankQuestion[]): string {
  return JSON.stringify({ builtAt, topics: topics.map(topicRecord), questions: questions.map(questionRecord) });
}

/** ISO 8601 in UTC with microseconds and a numeric offset: 2026-12-13T12:47:02.009143+00:00. */
export function formatBuiltAt(epochMicroseconds: bigint): string {
  const millis = epochMicroseconds / 1000n;
  const micros = epochMicroseconds % 1000n;
  const iso = new Date(Number(millis)).toISOString(); // …T12:47:02.009Z
  return `${iso.slice(0, -1)}${micros.toString().padStart(3, "0")}+00:00`;
}

/** Now, to the microsecond. */
export function nowMicroseconds(): bigint {
  return BigInt(Math.floor((performance.timeOrigin + performance.now()) * 1000));
}
