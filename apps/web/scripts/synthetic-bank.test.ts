import { describe, expect, it } from "vitest";
import { LOCALE_CODES } from "../src/offline/types";
import { SYNTHETIC_SHAPE, syntheticBank, syntheticBankJson } from "./synthetic-bank";

const QUESTION_FIELDS = ["id", "ticket", "position", "topic", "body", "options", "correctIndex", "explanation", "image", "tags"];

describe("synthetic full-scale bank", () => {
  const bank = syntheticBank();
  const json = syntheticBankJson();
  const signs = bank.questions.filter((q) => q.tags.includes("sign"));
  const ticketed = bank.questions.filter((q) => q.ticket !== null);

  it("is deterministic and about 3.9 MB of compact JSON", () => {
    expect(syntheticBankJson()).toBe(json);
    const bytes = Buffer.byteLength(json);
    expect(bytes).toBeGreaterThan(3_800_000);
    expect(bytes).toBeLessThan(4_000_000);
    expect(JSON.stringify(JSON.parse(json))).toBe(json);
    expect(json).not.toMatch(/\\u[0-9a-f]{4}/i);
  });

  it("writes fields in file order and localized keys as ru, uz-Cyrl, uz-Latn", () => {
    const parsed = JSON.parse(json);
    expect(Object.keys(parsed)).toEqual(["builtAt", "topics", "questions"]);
    expect(Object.keys(parsed.topics[0])).toEqual(["slug", "title", "order"]);
    const localizedOrder = [...LOCALE_CODES].reverse();
    for (const q of parsed.questions) {
      expect(Object.keys(q)).toEqual(QUESTION_FIELDS);
      for (const text of [q.body, ...q.options, ...(q.explanation ? [q.explanation] : [])]) {
        expect(Object.keys(text)).toEqual(localizedOrder);
      }
    }
  });

  it("has the examination's value domains", () => {
    const S = SYNTHETIC_SHAPE;
    expect(bank.topics).toHaveLength(S.topics);
    expect(new Set(bank.topics.map((t) => t.slug)).size).toBe(S.topics);
    expect(bank.topics.filter((t) => t.order === 1)).toHaveLength(3);
    expect(bank.topics.every((t) => /^[a-z-]{1,24}$/.test(t.slug))).toBe(true);
    expect(bank.questions).toHaveLength(1674);
    expect(ticketed).toHaveLength(1358);
    expect(new Set(ticketed.map((q) => q.topic)).size).toBe(S.usedTopics);
    expect(signs).toHaveLength(S.signQuestions);
    expect(Math.max(...signs.map((q) => q.id))).toBeLessThan(Math.min(...ticketed.map((q) => q.id)));
    expect(bank.questions.map((q) => q.id)).toEqual([...bank.questions.map((q) => q.id)].sort((a, b) => a - b));
    for (let ticket = 1; ticket <= S.tickets; ticket++) {
      const positions = ticketed.filter((q) => q.ticket === ticket).map((q) => q.position);
      const size = ticket === S.tickets ? S.lastTicketQuestions : S.questionsPerTicket;
      expect(positions).toEqual(Array.from({ length: size }, (_, i) => i + 1));
    }
    expect(signs.every((q) => q.ticket === null && q.position === null && q.topic === null && q.options.length === 4 && q.explanation)).toBe(true);
    expect(ticketed.filter((q) => q.explanation === null)).toHaveLength(S.withoutExplanation);
    expect(bank.questions.every((q) => q.options.length >= 2 && q.options.length <= 5 && q.correctIndex < q.options.length)).toBe(true);
    expect(new Set(bank.questions.map((q) => q.correctIndex))).toEqual(new Set([0, 1, 2, 3, 4]));
  });

  it("names pictures of both kinds, each used once", () => {
    const images = bank.questions.map((q) => q.image).filter((i): i is string => i !== null);
    expect(bank.questions.length - images.length).toBe(639);
    expect(new Set(images).size).toBe(images.length);
    const count = (pattern: RegExp) => images.filter((i) => pattern.test(i)).length;
    expect(count(/^offline\/images\/images\/q\d+\.webp$/)).toBe(SYNTHETIC_SHAPE.webpPictures);
    expect(count(/^offline\/images\/images\/q\d+\.svg$/)).toBe(SYNTHETIC_SHAPE.svgPictures);
    expect(count(/^offline\/images\/images\/\d+(\.\d+)+\.svg$/)).toBe(SYNTHETIC_SHAPE.signPictures);
    for (const q of ticketed) if (q.image) expect(q.image).toContain(`q${q.id}.`);
  });
});
