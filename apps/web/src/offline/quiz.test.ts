import { describe, expect, it } from "vitest";
import { ApiError } from "../app/api/error";
import { answerQuestion, finishSession, getSession, newSessionId, shuffle, startSession } from "./quiz";
import { STORE_KEY } from "./store";
import { fullBank, MemoryStorage, quizContext, testEnvironment } from "./test-support";
import type { BankQuestion, SessionView } from "./types";

type Context = ReturnType<typeof quizContext>;

const bank = fullBank();
const byId = new Map(bank.questions.map((q) => [q.id, q]));
const question = (id: number) => byId.get(id)!;
const ticketQuestions = (ticket: number) => bank.questions.filter((q) => q.ticket === ticket);
const wrongIndex = (q: BankQuestion) => (q.correctIndex + 1) % q.options.length;

function rejection(run: () => unknown): { status: number; message: string } {
  try {
    run();
  } catch (error) {
    expect(error).toBeInstanceOf(ApiError);
    const { status, message } = error as ApiError;
    return { status, message };
  }
  throw new Error("expected a refusal");
}

/** Answers the first `right` questions correctly and the next `wrong` ones wrongly. */
function play(ctx: Context, view: SessionView, right: number, wrong: number) {
  view.session.questionIds.slice(0, right + wrong).forEach((id, i) => {
    const q = question(id);
    answerQuestion(ctx, view.session.id, { questionId: id, selectedIndex: i < right ? q.correctIndex : wrongIndex(q) });
  });
}

describe("choosing questions", () => {
  it("ticket: that ticket's questions by position; ticket 68 has 18", () => {
    const ctx = quizContext();
    for (const ticket of [1, 37, 68]) {
      const view = startSession(ctx, { mode: "ticket", ticketId: ticket });
      expect(view.session.questionIds).toEqual(ticketQuestions(ticket).map((q) => q.id));
      expect(view.session.ticketId).toBe(ticket);
    }
    expect(startSession(ctx, { mode: "ticket", ticketId: 68 }).questions).toHaveLength(18);
  });

  it("topic: that topic's questions in bank order, by 1-based position", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "topic", topicId: 1 });
    expect(view.session.questionIds).toEqual(bank.questions.filter((q) => q.topic === bank.topics[0]!.slug).map((q) => q.id));
    expect(view.session.topicId).toBe(1);
    expect(view.questions.every((q) => q.topicId === 1)).toBe(true);
  });

  it.each([
    ["exam", 20, (q: BankQuestion) => q.topic !== null, 1200],
    ["signs", 20, (q: BankQuestion) => q.tags.includes("sign"), null],
  ] as const)("%s: %i distinct random questions of the right kind", (mode, count, kind, limit) => {
    const ctx = quizContext();
    const first = startSession(ctx, { mode });
    const second = startSession(ctx, { mode });
    for (const view of [first, second]) {
      expect(new Set(view.session.questionIds).size).toBe(count);
      expect(view.session.questionIds.every((id) => kind(question(id)))).toBe(true);
      expect(view.session.timeLimitSeconds).toBe(limit);
    }
    expect(second.session.questionIds).not.toEqual(first.session.questionIds);
  });

  it.each([
    ["an empty history", {}],
    ["a history whose only entry is damaged", { [String(ticketQuestions(1)[4]!.id)]: "damaged" }],
  ])("marathon with %s: ticket 1, ticket 2 and the first 10 of ticket 3", (_name, stats) => {
    const ctx = quizContext();
    ctx.store.saveStore({ ...ctx.store.loadStore(), stats: stats as never });
    const view = startSession(ctx, { mode: "marathon" });
    expect(view.session.questionIds).toEqual([...ticketQuestions(1), ...ticketQuestions(2), ...ticketQuestions(3).slice(0, 10)].map((q) => q.id));
  });

  it("marathon: never-answered questions first, then the longest unseen", () => {
    const ctx = quizContext();
    const topicQuestions = bank.questions.filter((q) => q.topic !== null);
    const unseen = topicQuestions.length - 48;
    // Answer all but 48 topic questions, each a minute later than the one before.
    const answered = topicQuestions.slice(48).reverse();
    const stats = Object.fromEntries(
      answered.map((q, i) => [String(q.id), { correctCount: 1, wrongCount: 0, lastAnswerCorrect: true, lastAnsweredAt: new Date(Date.UTC(2026, 0, 1, 0, i)).toISOString() }]),
    );
    ctx.store.saveStore({ ...ctx.store.loadStore(), stats: { ...stats, "5": stats[String(answered[0]!.id)]! } });
    const ids = startSession(ctx, { mode: "marathon" }).session.questionIds;
    expect(unseen).toBeGreaterThan(0);
    expect(ids.slice(0, 48)).toEqual(topicQuestions.slice(0, 48).map((q) => q.id));
    expect(ids.slice(48)).toEqual([answered[0]!.id, answered[1]!.id]);
  });

  it("mistakes: latest wrong first, at most 20, and a later right answer leaves the list", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "ticket", ticketId: 2 });
    play(ctx, view, 0, 20);
    const mistakes = startSession(ctx, { mode: "mistakes", fromSessionId: "ignored" }).session.questionIds;
    expect(mistakes).toEqual(view.session.questionIds.slice().reverse());

    ctx.env.advance(1000);
    const again = startSession(ctx, { mode: "ticket", ticketId: 2 });
    play(ctx, again, 3, 0);
    const after = startSession(ctx, { mode: "mistakes" }).session.questionIds;
    expect(after).toHaveLength(17);
    expect(after).not.toContain(again.session.questionIds[0]);
  });

  it("bookmarks: latest first, ids outside the bank left out, at most 20", () => {
    const ctx = quizContext();
    const ids = ticketQuestions(5).map((q) => q.id);
    ctx.store.saveStore({ ...ctx.store.loadStore(), bookmarks: [999_999, ...ids, ...ticketQuestions(6).map((q) => q.id)] });
    expect(startSession(ctx, { mode: "bookmarks" }).session.questionIds).toEqual(ids);
  });

  it.each([
    ["mistakes with no wrong answer", { mode: "mistakes" }],
    ["bookmarks with none", { mode: "bookmarks" }],
    ["a ticket that does not exist", { mode: "ticket", ticketId: 69 }],
    ["ticketId null (would match every sign question)", { mode: "ticket", ticketId: null }],
    ["ticketId as text", { mode: "ticket", ticketId: "1" }],
    ["ticketId 0", { mode: "ticket", ticketId: 0 }],
    ["ticketId 1.5", { mode: "ticket", ticketId: 1.5 }],
    ["ticket without ticketId", { mode: "ticket" }],
    ["a topic without questions", { mode: "topic", topicId: bank.topics.findIndex((t) => !bank.questions.some((q) => q.topic === t.slug)) + 1 }],
    ["a topic past the list", { mode: "topic", topicId: 104 }],
    ["topicId null", { mode: "topic", topicId: null }],
    ["a mode outside the table", { mode: "duel" }],
    ["a mode inherited from Object", { mode: "toString" }],
    ["no mode", {}],
  ])("422 for %s, nothing stored", (_name, request) => {
    const ctx = quizContext();
    expect(rejection(() => startSession(ctx, request))).toEqual({ status: 422, message: "No questions available for this quiz" });
    expect(ctx.storage.writes).toBe(0);
  });

  it.each([
    ["smart", "Smart review is not in the offline app"],
    ["challenge", "Challenges need the internet"],
  ])("%s is refused with 404", (mode, message) => {
    expect(rejection(() => startSession(quizContext(), { mode, code: "x" }))).toEqual({ status: 404, message });
  });
});

describe("shuffle", () => {
  it("is uniform over permutations and leaves its input alone", () => {
    const items = [1, 2, 3] as const;
    const counts = new Map<string, number>();
    const random = testEnvironment().random;
    for (let i = 0; i < 60_000; i++) {
      const key = shuffle(items, random).join("");
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    expect(counts.size).toBe(6);
    for (const count of counts.values()) expect(Math.abs(count - 10_000)).toBeLessThan(500);
    expect(items).toEqual([1, 2, 3]);
  });
});

describe("session ids", () => {
  it("uses the cryptographic UUID where there is one", () => {
    expect(newSessionId({ now: () => 0, random: () => 0.5, randomUUID: () => "6f1c2f8e-2a43-4b6e-9a4c-0d6a1f3e5b7c" })).toBe("6f1c2f8e-2a43-4b6e-9a4c-0d6a1f3e5b7c");
  });

  it("falls back to base-36 time, a hyphen and base-36 random digits", () => {
    const id = newSessionId({ now: () => Date.parse("2026-03-10T08:00:00.000Z"), random: () => 0.123456 });
    expect(id).toMatch(/^[0-9a-z]+-[0-9a-z]+$/);
    expect(parseInt(id.split("-")[0]!, 36)).toBe(Date.parse("2026-03-10T08:00:00.000Z"));
  });
});

describe("answering", () => {
  it("grades once, updates statistics and the streak in one write, and reveals outside the exam", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "ticket", ticketId: 3 });
    const [first, second] = view.session.questionIds.map(question);
    const writes = ctx.storage.writes;
    expect(answerQuestion(ctx, view.session.id, { questionId: first!.id, selectedIndex: first!.correctIndex })).toEqual({
      revealed: true, isCorrect: true, correctIndex: first!.correctIndex, explanation: first!.explanation, explanationAudio: null,
    });
    expect(answerQuestion(ctx, view.session.id, { questionId: second!.id, selectedIndex: wrongIndex(second!) })).toMatchObject({ revealed: true, isCorrect: false });
    expect(ctx.storage.writes).toBe(writes + 2);
    const stored = JSON.parse(ctx.storage.items.get(STORE_KEY)!);
    expect(stored.sessions[view.session.id]).toMatchObject({ correctCount: 1, wrongCount: 1, finishedAt: null });
    expect(stored.sessions[view.session.id].answers.slice(0, 3)).toEqual([first!.correctIndex, wrongIndex(second!), null]);
    expect(stored.stats[first!.id]).toEqual({ correctCount: 1, wrongCount: 0, lastAnswerCorrect: true, lastAnsweredAt: "2026-03-10T08:00:00.000Z" });
    expect(stored.user).toMatchObject({ currentStreak: 1, longestStreak: 1, lastActiveDate: "2026-03-10" });
  });

  it("answers an exam with only revealed false", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "exam" });
    const q = question(view.session.questionIds[0]!);
    expect(answerQuestion(ctx, view.session.id, { questionId: q.id, selectedIndex: q.correctIndex })).toEqual({ revealed: false });
  });

  it("reveals the answer of a question without an explanation, with explanation null", () => {
    const ctx = quizContext();
    const q = bank.questions.find((x) => x.ticket !== null && x.explanation === null)!;
    const view = startSession(ctx, { mode: "ticket", ticketId: q.ticket! });
    expect(answerQuestion(ctx, view.session.id, { questionId: q.id, selectedIndex: q.correctIndex })).toMatchObject({ correctIndex: q.correctIndex, explanation: null });
  });

  it.each([
    [1229, null],
    [1230, null],
    [1231, "Time is up"],
  ])("an exam answer %i s after the start: %s", (seconds, refusal) => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "exam" });
    ctx.env.advance(seconds * 1000);
    const q = question(view.session.questionIds[0]!);
    const answer = () => answerQuestion(ctx, view.session.id, { questionId: q.id, selectedIndex: 0 });
    if (refusal) expect(rejection(answer)).toEqual({ status: 409, message: refusal });
    else expect(answer()).toEqual({ revealed: false });
  });

  // Each case sets up a session so that several checks fail at once; the first in order answers.
  const ORDER_CASES: [string, (ctx: Context) => [string, Record<string, unknown>], number, string][] = [
    ["an unknown session", () => ["no-such-session", { questionId: 1, selectedIndex: 9 }], 404, "Quiz session not found"],
    ["__proto__ as the id", () => ["__proto__", {}], 404, "Quiz session not found"],
    ["constructor as the id", () => ["constructor", {}], 404, "Quiz session not found"],
    ["toString as the id", () => ["toString", {}], 404, "Quiz session not found"],
    ["a finished exam past its time, foreign question", (ctx) => {
      const view = startSession(ctx, { mode: "exam" });
      finishSession(ctx, view.session.id);
      ctx.env.advance(5000_000);
      return [view.session.id, { questionId: -1, selectedIndex: 9 }];
    }, 409, "Quiz session is already finished"],
    ["an exam past its time, foreign question", (ctx) => {
      const view = startSession(ctx, { mode: "exam" });
      ctx.env.advance(1231_000);
      return [view.session.id, { questionId: -1, selectedIndex: 9 }];
    }, 409, "Time is up"],
    ["a foreign question with a bad index", (ctx) => [startSession(ctx, { mode: "ticket", ticketId: 1 }).session.id, { questionId: ticketQuestions(2)[0]!.id, selectedIndex: 9 }], 409, "Question is not part of this session"],
    ["a question id as text", (ctx) => [startSession(ctx, { mode: "ticket", ticketId: 1 }).session.id, { questionId: String(ticketQuestions(1)[0]!.id), selectedIndex: 0 }], 409, "Question is not part of this session"],
    ["no body fields", (ctx) => [startSession(ctx, { mode: "ticket", ticketId: 1 }).session.id, {}], 409, "Question is not part of this session"],
    ["an answered question with a bad index", (ctx) => {
      const view = startSession(ctx, { mode: "ticket", ticketId: 1 });
      const id = view.session.questionIds[0]!;
      answerQuestion(ctx, view.session.id, { questionId: id, selectedIndex: 0 });
      return [view.session.id, { questionId: id, selectedIndex: 9 }];
    }, 409, "Question is already answered"],
    ...([
      ["index = option count", (q: BankQuestion) => q.options.length],
      ["index -1", () => -1],
      ["index null", () => null],
      ["index as text", () => "1"],
      ["index 1.5", () => 1.5],
      ["index true", () => true],
      ["index missing", () => undefined],
    ] as const).map(([name, index]): (typeof ORDER_CASES)[number] => [
      name,
      (ctx) => {
        const view = startSession(ctx, { mode: "ticket", ticketId: 1 });
        const q = question(view.session.questionIds[0]!);
        return [view.session.id, { questionId: q.id, selectedIndex: index(q) }];
      },
      409,
      "Option does not exist",
    ]),
  ];

  it.each(ORDER_CASES)("refuses %s, changing nothing", (_name, setup, status, message) => {
    const ctx = quizContext();
    const [id, body] = setup(ctx);
    const before = ctx.store.loadStore();
    const writes = ctx.storage.writes;
    expect(rejection(() => answerQuestion(ctx, id, body))).toEqual({ status, message });
    expect(ctx.store.loadStore()).toBe(before);
    expect(ctx.storage.writes).toBe(writes);
    expect(Object.prototype).not.toHaveProperty("answers");
  });

  it.each(["__proto__", "constructor", "toString", "hasOwnProperty"])("get and finish of %s are not found", (id) => {
    const ctx = quizContext();
    for (const run of [() => getSession(ctx, id), () => finishSession(ctx, id)]) {
      expect(rejection(run)).toEqual({ status: 404, message: "Quiz session not found" });
    }
  });

  it("never finishes a session, even after its last question", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "ticket", ticketId: 68 });
    play(ctx, view, 18, 0);
    expect(getSession(ctx, view.session.id).session).toMatchObject({ finishedAt: null, passed: null, correctCount: 18 });
  });
});

describe("finishing", () => {
  it.each([
    ["ticket 68 with 16 right", { mode: "ticket", ticketId: 68 }, 16, 2, true],
    ["ticket 68 with 15 right", { mode: "ticket", ticketId: 68 }, 15, 3, false],
    ["ticket 1 with 18 right", { mode: "ticket", ticketId: 1 }, 18, 2, true],
    ["ticket 1 with 17 right", { mode: "ticket", ticketId: 1 }, 17, 0, false],
    ["exam, 18 right, 1 wrong, 1 unanswered", { mode: "exam" }, 18, 1, true],
    ["exam, 17 right, 3 unanswered", { mode: "exam" }, 17, 0, false],
    ["exam with nothing answered", { mode: "exam" }, 0, 0, false],
    ["topic, all right", { mode: "topic", topicId: 1 }, 5, 0, null],
    ["signs", { mode: "signs" }, 20, 0, null],
  ])("%s: passed %s", (_name, request, right, wrong, passed) => {
    const ctx = quizContext();
    const view = startSession(ctx, request);
    play(ctx, view, right, wrong);
    ctx.env.advance(60_000);
    const finished = finishSession(ctx, view.session.id);
    expect(finished.session).toMatchObject({ passed, finishedAt: "2026-03-10T08:01:00.000Z", correctCount: right, wrongCount: wrong });
  });

  it("twice answers the same view and writes nothing", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "ticket", ticketId: 4 });
    play(ctx, view, 20, 0);
    const first = finishSession(ctx, view.session.id);
    const writes = ctx.storage.writes;
    ctx.env.advance(3_600_000);
    expect(finishSession(ctx, view.session.id)).toEqual(first);
    expect(ctx.storage.writes).toBe(writes);
  });

  it("has no time check: an exam can be finished long after its limit", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "exam" });
    ctx.env.advance(86_400_000);
    expect(finishSession(ctx, view.session.id).session.finishedAt).not.toBeNull();
  });

  it("refuses an answer to the finished session", () => {
    const ctx = quizContext();
    const view = startSession(ctx, { mode: "topic", topicId: 1 });
    finishSession(ctx, view.session.id);
    const q = question(view.session.questionIds[0]!);
    expect(rejection(() => answerQuestion(ctx, view.session.id, { questionId: q.id, selectedIndex: 0 }))).toEqual({ status: 409, message: "Quiz session is already finished" });
  });
});

describe("session view", () => {
  const revealed = (view: SessionView) => view.questions.map((q) => "correctIndex" in q && "explanation" in q);

  it.each([
    ["exam", { mode: "exam" }, [false, false, false], [true, true, true]],
    ["ticket", { mode: "ticket", ticketId: 9 }, [true, true, false], [true, true, true]],
  ])("%s reveals answered questions while open as the mode allows, and every one after finishing", (_name, request, open, done) => {
    const ctx = quizContext();
    const view = startSession(ctx, request);
    expect(view.session.revealsAnswers).toBe(request.mode !== "exam");
    expect(revealed(view).every((r) => !r)).toBe(true);
    play(ctx, view, 1, 1);
    expect(revealed(getSession(ctx, view.session.id)).slice(0, 3)).toEqual(open);
    const finished = finishSession(ctx, view.session.id);
    expect(revealed(finished).slice(0, 3)).toEqual(done);
    expect(revealed(finished).every(Boolean)).toBe(true);
    expect(revealed(getSession(ctx, view.session.id)).every(Boolean)).toBe(true);
  });

  it("shapes each question: topic id, picture address, bookmark flag, no audio", () => {
    const ctx = quizContext();
    const q = bank.questions.find((x) => x.ticket !== null && x.image !== null)!;
    ctx.store.saveStore({ ...ctx.store.loadStore(), bookmarks: [q.id] });
    const entry = startSession(ctx, { mode: "ticket", ticketId: q.ticket! }).questions.find((x) => x.id === q.id)!;
    expect(entry).toEqual({
      id: q.id,
      topicId: bank.topics.findIndex((t) => t.slug === q.topic) + 1,
      body: q.body,
      options: q.options,
      imageUrl: `/${q.image}`,
      bookmarked: true,
      questionAudio: null,
    });
    const sign = startSession(ctx, { mode: "signs" }).questions[0]!;
    expect(sign.topicId).toBeNull();
  });

  it("leaves out ids the bank no longer holds but keeps them in the record", () => {
    const storage = new MemoryStorage();
    const ctx = quizContext(storage);
    const view = startSession(ctx, { mode: "ticket", ticketId: 1 });
    const record = ctx.store.loadStore();
    const session = { ...record.sessions[view.session.id]!, questionIds: [999_999, ...view.session.questionIds.slice(1)] };
    ctx.store.saveStore({ ...record, sessions: { ...record.sessions, [session.id]: session } });
    const again = getSession(ctx, view.session.id);
    expect(again.questions).toHaveLength(19);
    expect(again.session.questionIds[0]).toBe(999_999);
  });
});
