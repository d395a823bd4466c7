import type { Bank, BankQuestion } from "./types";

/** The part of a fetch answer the loader reads. */
export interface BankResponse {
  ok: boolean;
  status: number;
  json(): Promise<unknown>;
}

export type BankFetch = (url: string) => Promise<BankResponse>;

export const BANK_URL = "/offline/bank.json";

/**
 * Returns `loadBank`: the first call fetches and parses the bank once; every
 * later call answers the same promise, a failed load included, so a missing
 * bank stays missing until the page is loaded again.
 */
export function createBankLoader(fetchBank: BankFetch, url: string = BANK_URL): () => Promise<Bank> {
  let pending: Promise<Bank> | null = null;
  return () => (pending ??= fetchAndParse(fetchBank, url));
}

async function fetchAndParse(fetchBank: BankFetch, url: string): Promise<Bank> {
  const response = await fetchBank(url);
  if (!response.ok) throw new Error(`The question bank is missing (${response.status})`);
  return (await response.json()) as Bank;
}

/** Lookups derived from the bank, built once per bank object. */
export interface BankIndex {
  byId: Map<number, BankQuestion>;
  /** Topic slug to its 1-based position in the topic list (first occurrence wins). */
  topicIdBySlug: Map<string, number>;
  /** Questions that have a topic, in bank order. */
  topicQuestions: BankQuestion[];
}

const indexes = new WeakMap<Bank, BankIndex>();

export function bankIndex(bank: Bank): BankIndex {
  let index = indexes.get(bank);
  if (!index) {
    const topicIdBySlug = new Map<string, number>();
    bank.topics.forEach((topic, i) => {
      if (!topicIdBySlug.has(topic.slug)) topicIdBySlug.set(topic.slug, i + 1);
    });
    index = {
      byId: new Map(bank.questions.map((q) => [q.id, q])),
      topicIdBySlug,
      topicQuestions: bank.questions.filter((q) => q.topic !== null),
    };
    indexes.set(bank, index);
  }
  return index;
}
