// The offline store of a long-time learner, at the size the store is bounded
// to: 300 finished sessions of 20 questions, a statistics entry for every
// question of the bank and 50 bookmarks.
import { defaultUser } from "../src/offline/store";
import type { Bank, OfflineStoreRecord, QuizSessionRecord, StatisticsRecord } from "../src/offline/types";

const MINUTE = 60_000;

export function fullStoreRecord(bank: Bank, nowMs: number): OfflineStoreRecord {
  const questions = bank.questions;
  const correct = new Map(questions.map((q) => [q.id, q.correctIndex]));
  const sessions: Record<string, QuizSessionRecord> = {};
  for (let i = 0; i < 300; i++) {
    const started = nowMs - (300 - i) * 30 * MINUTE;
    const exam = i % 3 === 0;
    const ticketId = (i % 68) + 1;
    const ids = exam
      ? Array.from({ length: 20 }, (_, k) => questions[316 + ((i * 37 + k * 53) % 1358)]!.id)
      : questions.filter((q) => q.ticket === ticketId).map((q) => q.id).slice(0, 20);
    while (ids.length < 20) ids.push(questions[ids.length]!.id);
    // About one answer in seven is wrong.
    const answers = ids.map((qid, k) => (k % 7 === 3 ? (correct.get(qid)! + 1) % 2 : correct.get(qid)!));
    const correctCount = answers.filter((a, k) => a === correct.get(ids[k]!)).length;
    const id = `${(0x10000000 + i).toString(16)}-5a1c-4e2b-9f00-${String(i).padStart(12, "0")}`;
    sessions[id] = {
      id,
      mode: exam ? "exam" : "ticket",
      ticketId: exam ? null : ticketId,
      topicId: null,
      questionIds: ids,
      answers,
      correctCount,
      wrongCount: 20 - correctCount,
      passed: 20 - correctCount <= 2,
      timeLimitSeconds: exam ? 1200 : null,
      startedAt: new Date(started).toISOString(),
      finishedAt: new Date(started + 15 * MINUTE).toISOString(),
    };
  }
  const stats: Record<string, StatisticsRecord> = {};
  questions.forEach((q, i) => {
    stats[String(q.id)] = {
      correctCount: 1 + (i % 5),
      wrongCount: i % 3,
      lastAnswerCorrect: i % 4 !== 0,
      lastAnsweredAt: new Date(nowMs - (i + 1) * 7 * MINUTE).toISOString(),
    };
  });
  const bookmarks = questions.filter((_, i) => i % 33 === 0).slice(0, 50).map((q) => q.id);
  return {
    user: { ...defaultUser(), firstName: "Dilnoza", currentStreak: 12, longestStreak: 30, lastActiveDate: null },
    sessions,
    stats,
    bookmarks,
  };
}
