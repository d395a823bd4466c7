import { useEffect, useState } from "react";
import { apiRequest } from "../../app/api/request";
import type { SessionView } from "../../offline/types";
import { apiPath } from "../../lib/api-path";
import { useTexts } from "../../lib/i18n";
import { ExplanationPanel } from "../question/ExplanationPanel";
import { QuestionView } from "../question/QuestionView";

interface ExplanationEntry {
  questionId: number;
  explanation?: unknown;
}

/** Every question of the session again, with the learner's choice and the correct answer. */
export function ReviewList({ view }: { view: SessionView }) {
  const { t, locale } = useTexts();
  const { session, questions } = view;
  // Per-question explanations of the request; null until it has answered or failed.
  const [fetched, setFetched] = useState<Map<number, string> | null>(null);

  useEffect(() => {
    let current = true;
    setFetched(null);
    const path = `${apiPath("quiz-sessions", session.id, "explanations")}?locale=${encodeURIComponent(locale)}`;
    apiRequest<{ explanations?: ExplanationEntry[] }>(path).then(
      (reply) => {
        const entries = (reply?.explanations ?? []).flatMap((e) =>
          typeof e?.explanation === "string" && e.explanation ? [[e.questionId, e.explanation] as const] : [],
        );
        if (current) setFetched(new Map(entries));
      },
      () => current && setFetched(new Map()),
    );
    return () => {
      current = false;
    };
  }, [session.id, locale]);

  return (
    <section className="review">
      <h2 className="review__heading">{t("results.review")}</h2>
      {questions.map((question) => {
        const position = session.questionIds.indexOf(question.id);
        return (
          <article className="review-card" key={question.id}>
            <p className="review-card__number">#{position + 1}</p>
            <QuestionView
              question={question}
              selectedIndex={session.answers[position] ?? null}
              correctIndex={question.correctIndex}
              disabled
              lazyPicture
            />
            {fetched && (
              <ExplanationPanel
                sessionId={session.id}
                questionId={question.id}
                bankExplanation={question.explanation}
                fetched={fetched.get(question.id) ?? null}
              />
            )}
          </article>
        );
      })}
    </section>
  );
}
