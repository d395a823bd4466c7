import { describe, expect, it, vi } from "vitest";
import { ApiError } from "../app/api/error";
import { BANK_URL, createBankLoader, type BankResponse } from "./bank";

const answer = (status: number, text: string): BankResponse => new Response(text, { status });

describe("loadBank", () => {
  it("fetches and parses the bank once, every caller sharing one promise", async () => {
    const fetchBank = vi.fn(async () => answer(200, '{"builtAt":"x","topics":[],"questions":[]}'));
    const loadBank = createBankLoader(fetchBank);
    const [a, b] = await Promise.all([loadBank(), loadBank()]);
    expect(a).toBe(b);
    expect(await loadBank()).toBe(a);
    expect(fetchBank).toHaveBeenCalledTimes(1);
    expect(fetchBank).toHaveBeenCalledWith(BANK_URL);
  });

  it.each([
    [404, "The question bank is missing (404)"],
    [500, "The question bank is missing (500)"],
  ])("fails with a plain error on status %i and stays failed", async (status, message) => {
    const fetchBank = vi.fn(async () => answer(status, "nope"));
    const loadBank = createBankLoader(fetchBank);
    const error = await loadBank().catch((e: unknown) => e);
    expect(error).toBeInstanceOf(Error);
    expect(error).not.toBeInstanceOf(ApiError);
    expect((error as Error).message).toBe(message);
    await expect(loadBank()).rejects.toBe(error);
    expect(fetchBank).toHaveBeenCalledTimes(1);
  });

  it("fails with the parser's error on a body that is not JSON", async () => {
    const loadBank = createBankLoader(async () => answer(200, "{truncated"));
    await expect(loadBank()).rejects.toBeInstanceOf(SyntaxError);
  });
});
