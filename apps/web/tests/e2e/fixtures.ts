import type { Page } from "@playwright/test";
import type { Bank, BankTopic, LocalizedText, OfflineStoreRecord, QuizSessionRecord } from "../../src/offline/types";

const text = (latn: string, cyrl: string, ru: string): LocalizedText => ({ ru, "uz-Cyrl": cyrl, "uz-Latn": latn });

/** Topics of the test bank; the second holds no question, so listed ids have a gap. */
export const TOPICS: BankTopic[] = [
  { slug: "signs-warning", title: text("Ogohlantiruvchi belgilar", "Огоҳлантирувчи белгилар", "Предупреждающие знаки"), order: 1 },
  { slug: "unused", title: text("Bo'sh mavzu", "Бўш мавзу", "Пустая тема"), order: 2 },
  {
    slug: "overtaking",
    title: text(
      "Quvib o'tish, qarama-qarshi yo'nalishdagi transport vositalari bilan yonma-yon o'tish",
      "Қувиб ўтиш, қарама-қарши йўналишдаги транспорт воситалари билан ёнма-ён ўтиш",
      "Обгон, встречный разъезд и движение по полосам с транспортными средствами встречного направления",
    ),
    order: 3,
  },
  { slug: "speed", title: text("Harakat tezligi", "Ҳаракат тезлиги", "Скорость движения"), order: 4 },
];

/** A bank of the shipped shape: 68 tickets of 20 questions (18 in the last), topics spread over them. */
export function testBank(): Bank {
  const used = TOPICS.filter((topic) => topic.slug !== "unused");
  const questions: Bank["questions"] = [];
  for (let ticket = 1; ticket <= 68; ticket += 1) {
    for (let position = 1; position <= (ticket === 68 ? 18 : 20); position += 1) {
      const id = 1000 + questions.length;
      questions.push({
        id,
        ticket,
        position,
        topic: used[id % used.length]!.slug,
        body: text(`${ticket}-bilet, ${position}-savol`, `${ticket}-билет, ${position}-савол`, `Билет ${ticket}, вопрос ${position}`),
        options: [text("Ha", "Ҳа", "Да"), text("Yo'q", "Йўқ", "Нет")],
        correctIndex: 0,
        explanation: null,
        image: null,
        tags: [],
      });
    }
  }
  return { builtAt: "2026-01-01T00:00:00.000000+00:00", topics: TOPICS, questions };
}

/** Answers the bank request with the test bank, so that the tests do not depend on the shipped content. */
export async function serveTestBank(page: Page): Promise<void> {
  const body = JSON.stringify(testBank());
  await page.route("**/offline/bank.json", (route) => route.fulfill({ status: 200, contentType: "application/json", body }));
}

/** A finished ticket session as the quiz engine stores it. */
export function finishedTicket(id: string, ticketId: number, correctCount: number, finishedAt: string): QuizSessionRecord {
  return {
    id,
    mode: "ticket",
    ticketId,
    topicId: null,
    questionIds: Array.from({ length: 20 }, (_, i) => 1000 + (ticketId - 1) * 20 + i),
    answers: Array.from({ length: 20 }, (_, i) => (i < correctCount ? 0 : 1)),
    correctCount,
    wrongCount: 20 - correctCount,
    passed: 20 - correctCount <= 2,
    timeLimitSeconds: null,
    startedAt: finishedAt.replace(/T\d\d/, "T00"),
    finishedAt,
  };
}

/** Puts an offline store record in place before the page's scripts run, once per test. */
export async function seedStore(page: Page, record: Partial<OfflineStoreRecord>): Promise<void> {
  await page.addInitScript((json) => {
    if (localStorage.getItem("velorin.offline.v1") === null) localStorage.setItem("velorin.offline.v1", json);
  }, JSON.stringify(record));
}

/**
 * Puts a wrapper in front of the offline router module so that a test can make
 * chosen requests fail: `window.refuseRequest = (path, method) => boolean`.
 */
export async function routerWithRefusals(page: Page): Promise<void> {
  await page.route(/\/assets\/offlineApi-[^/?]+\.js$/, (route) => {
    const real = `${route.request().url()}?real`;
    route.fulfill({
      contentType: "text/javascript",
      body: `export * from ${JSON.stringify(real)};
import { offlineApi as real } from ${JSON.stringify(real)};
export async function offlineApi(path, method, body) {
  if (globalThis.refuseRequest?.(path, method)) throw Object.assign(new Error("refused"), { name: "ApiError", status: 503 });
  return real(path, method, body);
}`,
    });
  });
}
