import { useEffect, useState } from "react";
import { apiRequest } from "../../app/api/request";
import type { LocalizedText } from "../../offline/types";
import { apiPath } from "../../lib/api-path";
import { useTexts } from "../../lib/i18n";
import "./explanation-panel.css";

export interface ExplanationPanelProps {
  sessionId: string;
  questionId: number;
  bankExplanation: LocalizedText | null | undefined;
  /** Supplied by a caller that fetched explanations itself; then no request is made. */
  fetched?: string | null;
}

interface ExplanationReply {
  explanation?: unknown;
}

/** The explanation under a revealed answer: the bank's text until a fetched one replaces it. */
export function ExplanationPanel({ sessionId, questionId, bankExplanation, fetched }: ExplanationPanelProps) {
  const { locale, resolve } = useTexts();
  const [requested, setRequested] = useState<{ key: string; text: string } | null>(null);
  const key = `${sessionId}/${questionId}/${locale}`;
  const asks = fetched === undefined;

  useEffect(() => {
    if (!asks) return;
    let current = true;
    const path = `${apiPath("quiz-sessions", sessionId, "questions", String(questionId), "explanation")}?locale=${encodeURIComponent(locale)}`;
    apiRequest<ExplanationReply>(path).then(
      (reply) => {
        // Dropped when the question or the language changed meanwhile.
        if (current && typeof reply?.explanation === "string" && reply.explanation) setRequested({ key, text: reply.explanation });
      },
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [asks, key, sessionId, questionId, locale]);

  const text = (asks ? (requested?.key === key ? requested.text : null) : fetched) || (bankExplanation ? resolve(bankExplanation) : "");
  if (!text) return null;
  return <div className="explanation-panel">{text}</div>;
}
