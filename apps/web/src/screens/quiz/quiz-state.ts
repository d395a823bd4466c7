// The quiz screen's state as plain records, changed only through `quizReducer`.
import type { LocalizedText, SessionView, TopicListItem } from "../../offline/types";

export type LoadState =
  | { kind: "loading" }
  | { kind: "not-found" }
  | { kind: "empty" }
  | { kind: "error" }
  /** `loadedAt`: clock reading when the reply arrived; the countdown runs from it. */
  | { kind: "ready"; view: SessionView; loadedAt: number };

export interface AnswerRecord {
  selectedIndex: number;
  correctIndex?: number;
  explanation?: LocalizedText | null;
}

export interface QuizState {
  load: LoadState;
  current: number;
  answers: Readonly<Record<number, AnswerRecord>>;
  bookmarks: Readonly<Record<number, boolean>>;
  submitting: boolean;
  errorLine: "quiz.answerFailed" | "common.error" | null;
  /** Topic mode only: the topic list, which names the quiz; it may arrive before the session. */
  topics: readonly TopicListItem[] | null;
}

export const initialQuizState: QuizState = {
  load: { kind: "loading" },
  current: 0,
  answers: {},
  bookmarks: {},
  submitting: false,
  errorLine: null,
  topics: null,
};

export type QuizEvent =
  | { type: "restart" }
  | { type: "failed"; kind: "not-found" | "empty" | "error" }
  | { type: "loaded"; view: SessionView; at: number }
  | { type: "topics"; topics: readonly TopicListItem[] }
  | { type: "go"; index: number }
  | { type: "answer-sent"; questionId: number; selectedIndex: number }
  | { type: "answer-revealed"; questionId: number; correctIndex: number; explanation: LocalizedText | null }
  | { type: "answer-kept" }
  | { type: "answer-failed"; questionId: number }
  | { type: "bookmark"; questionId: number; on: boolean }
  | { type: "error-line"; text: QuizState["errorLine"] };

export function quizReducer(state: QuizState, event: QuizEvent): QuizState {
  switch (event.type) {
    case "restart":
      return initialQuizState;
    case "failed":
      return { ...state, load: { kind: event.kind } };
    case "loaded":
      return {
        ...state,
        load: { kind: "ready", view: event.view, loadedAt: event.at },
        current: 0,
        bookmarks: Object.fromEntries(event.view.questions.map((q) => [q.id, q.bookmarked])),
      };
    case "topics":
      return { ...state, topics: event.topics };
    case "go":
      return { ...state, current: event.index };
    case "answer-sent":
      return {
        ...state,
        submitting: true,
        errorLine: null,
        answers: { ...state.answers, [event.questionId]: { selectedIndex: event.selectedIndex } },
      };
    case "answer-revealed": {
      const record = state.answers[event.questionId];
      if (!record) return { ...state, submitting: false };
      const revealed = { ...record, correctIndex: event.correctIndex, explanation: event.explanation };
      return { ...state, submitting: false, answers: { ...state.answers, [event.questionId]: revealed } };
    }
    case "answer-kept":
      return { ...state, submitting: false };
    case "answer-failed": {
      const { [event.questionId]: _released, ...answers } = state.answers;
      return { ...state, submitting: false, answers, errorLine: "quiz.answerFailed" };
    }
    case "bookmark":
      return { ...state, bookmarks: { ...state.bookmarks, [event.questionId]: event.on } };
    case "error-line":
      return { ...state, errorLine: event.text };
  }
}

/** Ids with an answer record: an answer counts from the moment it is sent. */
export function answeredSet(state: QuizState): Set<number> {
  return new Set(Object.keys(state.answers).map(Number));
}
