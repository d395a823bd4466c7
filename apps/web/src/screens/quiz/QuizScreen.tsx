import { SearchX } from "lucide-react";
import { useParams } from "react-router-dom";
import type { StartRequest } from "../../offline/types";
import { EmptyState } from "../../lib/empty-state/EmptyState";
import { useTexts, type Translate } from "../../lib/i18n";
import { PageFrame } from "../../lib/page-frame/PageFrame";
import { parseQuizPath } from "../../lib/quiz-path";

function quizTitle(t: Translate, request: StartRequest): string {
  switch (request.mode) {
    case "ticket":
      return t("tickets.ticket", { id: request.ticketId });
    case "topic":
      return t("modes.topics.title");
    case "exam":
    case "mistakes":
    case "bookmarks":
    case "marathon":
    case "signs":
      return t(`modes.${request.mode}.title`);
    default:
      return "";
  }
}

/** The quiz route's page; the quiz itself lives here. */
export function QuizScreen() {
  const { t } = useTexts();
  const { mode, targetId } = useParams();
  const request = parseQuizPath(mode, targetId);
  return (
    <PageFrame wide title={request ? quizTitle(t, request) : undefined}>
      {!request && <EmptyState icon={SearchX} text={t("common.error")} action={{ label: t("common.home"), to: "/" }} />}
    </PageFrame>
  );
}
