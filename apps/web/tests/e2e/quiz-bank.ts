import type { Page } from "@playwright/test";
import type { Bank, LocalizedText } from "../../src/offline/types";

const text = (latn: string, ru = latn): LocalizedText => ({ ru, "uz-Cyrl": latn, "uz-Latn": latn });

/**
 * A bank for the quiz tests: 3 tickets of 20 questions over two topics, 2 to 5
 * options, the right answer at a known place, pictures on a few questions and
 * 20 sign questions without topic.
 */
export function quizBank(): Bank {
  const questions: Bank["questions"] = [];
  for (let n = 1; n <= 20; n += 1) {
    questions.push({
      id: n,
      ticket: null,
      position: null,
      topic: null,
      body: text(`Belgi ${n} nimani bildiradi?`),
      options: [0, 1, 2, 3].map((i) => text(`Belgi javobi ${i + 1}`)),
      correctIndex: n % 4,
      explanation: text(`Belgi ${n} izohi`),
      image: `offline/images/images/1.${n}.svg`,
      tags: ["sign"],
    });
  }
  for (let ticket = 1; ticket <= 3; ticket += 1) {
    for (let position = 1; position <= 20; position += 1) {
      const id = ticket * 100 + position;
      const optionCount = 2 + (position % 4);
      questions.push({
        id,
        ticket,
        position,
        topic: position <= 12 ? "tezlik" : "svetofor",
        body: text(`${ticket}-bilet ${position}-savol`, `Билет ${ticket}, вопрос ${position}`),
        options: Array.from({ length: optionCount }, (_, i) => text(`Javob ${i + 1}`, `Ответ ${i + 1}`)),
        correctIndex: position % optionCount,
        explanation: position === 2 ? null : text(`Izoh ${id}`, `Пояснение ${id}`),
        image: position === 3 ? `offline/images/images/q${id}.svg` : position === 4 ? `offline/images/images/q${id}.webp` : null,
        tags: [],
      });
    }
  }
  return {
    builtAt: "2026-01-01T00:00:00.000000+00:00",
    topics: [
      { slug: "tezlik", title: text("Harakat tezligi", "Скорость движения"), order: 1 },
      { slug: "svetofor", title: text("Svetofor ishoralari", "Сигналы светофора"), order: 2 },
    ],
    questions,
  };
}

const PICTURE = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 90"><rect width="160" height="90" fill="#888"/><circle cx="80" cy="45" r="30" fill="#fff"/></svg>`;

/** Serves the quiz bank and a plain picture for every question picture. */
export async function serveQuizBank(page: Page): Promise<Bank> {
  const bank = quizBank();
  await page.route("**/offline/bank.json", (route) => route.fulfill({ contentType: "application/json", body: JSON.stringify(bank) }));
  await page.route("**/offline/images/images/*", (route) => route.fulfill({ contentType: "image/svg+xml", body: PICTURE }));
  return bank;
}

/** The right option's index of the question on screen. */
export async function correctIndexShown(page: Page, bank: Bank): Promise<number> {
  const id = Number(await page.locator(".quiz .question-view").getAttribute("data-question-id"));
  const question = bank.questions.find((q) => q.id === id);
  if (!question) throw new Error(`question ${id} is not in the test bank`);
  return question.correctIndex;
}
