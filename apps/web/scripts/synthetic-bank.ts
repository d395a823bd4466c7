// A synthetic question bank of the examination's full size, for tests and
// benchmarks only (never shipped): 103 topics of which 41 hold questions,
// 68 tickets (the last with 18 questions), 316 sign questions, picture paths
// of both kinds. Written in the bank file's own form: compact JSON, record
// fields in file order, localized keys ru, uz-Cyrl, uz-Latn. Deterministic
// for a seed.
//
//   npx tsx scripts/synthetic-bank.ts [out-file]   (default .cache/synthetic-bank.json)
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import type { Bank, BankQuestion, BankTopic, LocalizedText } from "../src/offline/types";
import { serialiseBank } from "./bank/serialise.ts";

export const SYNTHETIC_SHAPE = {
  topics: 103,
  usedTopics: 41,
  tickets: 68,
  questionsPerTicket: 20,
  lastTicketQuestions: 18,
  signQuestions: 316,
  signPictures: 228,
  webpPictures: 543,
  svgPictures: 264,
  withoutExplanation: 19,
} as const;

const PICTURE_DIR = "offline/images/images/";
export const BUILT_AT = "2026-12-13T12:47:02.009143+00:00";

/** mulberry32: a small seeded generator of fractions in [0, 1). */
export function seededRandom(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const LATIN_SYLLABLES = ["ha", "ra", "ka", "yo", "lov", "chi", "sh", "mo", "ta", "na", "bel", "gi", "qoi", "da", "yu", "tez", "lik", "o'", "g'a", "bur", "ish", "ni", "dan", "ga"];
const TO_CYRILLIC: Record<string, string> = {
  a: "а", b: "б", c: "ц", d: "д", e: "е", f: "ф", g: "г", h: "ҳ", i: "и", j: "ж", k: "к", l: "л", m: "м", n: "н",
  o: "о", p: "п", q: "қ", r: "р", s: "с", t: "т", u: "у", v: "в", x: "х", y: "й", z: "з", "'": "ъ",
};
const RUSSIAN_SYLLABLES = ["до", "ро", "га", "ав", "то", "мо", "би", "ль", "во", "ди", "тель", "зна", "ки", "пе", "ре", "ход", "ско", "рость", "ост", "анов"];

function toCyrillic(latin: string): string {
  return [...latin]
    .map((ch) => {
      const cyrillic = TO_CYRILLIC[ch.toLowerCase()] ?? ch;
      return ch === ch.toLowerCase() ? cyrillic : cyrillic.toUpperCase();
    })
    .join("");
}

function textMaker(random: () => number) {
  const pick = <T>(list: readonly T[]) => list[Math.floor(random() * list.length)]!;
  const sentence = (syllables: readonly string[], length: number) => {
    const words: string[] = [];
    let size = 0;
    while (size < length) {
      let word = "";
      const count = 1 + Math.floor(random() * 4);
      for (let i = 0; i < count; i++) word += pick(syllables);
      words.push(word);
      size += word.length + 1;
    }
    const text = words.join(" ");
    return text[0]!.toUpperCase() + text.slice(1) + ".";
  };
  /** A localized text of about `length` characters per language, keys in file order. */
  return (length: number): LocalizedText => {
    const jitter = () => Math.round(length * (0.7 + random() * 0.6));
    const latin = sentence(LATIN_SYLLABLES, jitter());
    return { ru: sentence(RUSSIAN_SYLLABLES, jitter()), "uz-Cyrl": toCyrillic(latin), "uz-Latn": latin };
  };
}

/** `count` distinct indices below `size`, chosen with `random`, ascending. */
function choose(size: number, count: number, random: () => number): number[] {
  const all = Array.from({ length: size }, (_, i) => i);
  for (let k = size - 1; k >= 1; k--) {
    const j = Math.floor(random() * (k + 1));
    [all[k], all[j]] = [all[j]!, all[k]!];
  }
  return all.slice(0, count).sort((a, b) => a - b);
}

function slugOf(i: number): string {
  const letters = "abcdefghijklmnopqrstuvwxyz";
  return `mavzu-${letters[Math.floor(i / 26) % 26]}${letters[i % 26]}`;
}

export function syntheticBank(seed = 1): Bank {
  const random = seededRandom(seed);
  const text = textMaker(random);
  const S = SYNTHETIC_SHAPE;

  // Three topics share order 1, as in the real catalogue.
  const topics: BankTopic[] = Array.from({ length: S.topics }, (_, i) => ({
    slug: slugOf(i),
    title: text(24),
    order: i < 3 ? 1 : i - 1,
  }));
  const usedTopics = [0, ...choose(S.topics - 1, S.usedTopics - 1, random).map((i) => i + 1)];

  const question = (fields: Omit<BankQuestion, "body" | "options" | "correctIndex" | "explanation">, optionCount: number, withExplanation: boolean): BankQuestion => ({
    id: fields.id,
    ticket: fields.ticket,
    position: fields.position,
    topic: fields.topic,
    body: text(113),
    options: Array.from({ length: optionCount }, () => text(36)),
    correctIndex: Math.floor(random() * optionCount),
    explanation: withExplanation ? text(158) : null,
    image: fields.image,
    tags: fields.tags,
  });

  const signPictures = new Set(choose(S.signQuestions, S.signPictures, random));
  const signs: BankQuestion[] = Array.from({ length: S.signQuestions }, (_, i) => {
    const number = `${1 + (i % 8)}.${1 + Math.floor(i / 8)}${i % 3 === 0 ? `.${1 + (i % 5)}` : ""}`;
    return question(
      { id: i + 1, ticket: null, position: null, topic: null, image: signPictures.has(i) ? `${PICTURE_DIR}${number}.svg` : null, tags: ["sign"] },
      4,
      true,
    );
  });

  const ticketSlots: { ticket: number; position: number }[] = [];
  for (let ticket = 1; ticket <= S.tickets; ticket++) {
    const size = ticket === S.tickets ? S.lastTicketQuestions : S.questionsPerTicket;
    for (let position = 1; position <= size; position++) ticketSlots.push({ ticket, position });
  }
  const pictured = choose(ticketSlots.length, S.webpPictures + S.svgPictures, random);
  const webp = new Set(choose(pictured.length, S.webpPictures, random).map((i) => pictured[i]!));
  const svg = new Set(pictured.filter((i) => !webp.has(i)));
  const unexplained = new Set(choose(ticketSlots.length, S.withoutExplanation, random));
  const tickets = ticketSlots.map(({ ticket, position }, i) => {
    const id = 10000 + ticket * 100 + position;
    // Every used topic gets questions; the first pass walks them all once.
    const topicIndex = i < usedTopics.length ? usedTopics[i]! : usedTopics[Math.floor(random() * usedTopics.length)]!;
    const image = webp.has(i) ? `${PICTURE_DIR}q${id}.webp` : svg.has(i) ? `${PICTURE_DIR}q${id}.svg` : null;
    const optionCount = i < 5 ? 5 : 2 + Math.floor(random() * 4);
    return question({ id, ticket, position, topic: topics[topicIndex]!.slug, image, tags: [] }, optionCount, !unexplained.has(i));
  });

  return { builtAt: BUILT_AT, topics, questions: [...signs, ...tickets] };
}

export function syntheticBankJson(seed = 1): string {
  const bank = syntheticBank(seed);
  return serialiseBank(bank.builtAt, bank.topics, bank.questions);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const out = resolve(process.argv[2] ?? fileURLToPath(new URL("../.cache/synthetic-bank.json", import.meta.url)));
  mkdirSync(dirname(out), { recursive: true });
  const json = syntheticBankJson();
  writeFileSync(out, json);
  console.log(`synthetic bank: ${out} (${Buffer.byteLength(json)} bytes)`);
}
