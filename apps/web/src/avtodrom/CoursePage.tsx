import { useTexts } from "../lib/i18n";
import { PageFrame } from "../lib/page-frame/PageFrame";

/** The driving-course page, loaded on the first visit to /avtodrom. */
export function CoursePage() {
  const { t } = useTexts();
  return (
    <PageFrame title={t("modes.avtodrom.title")}>
      <p className="page-lead">{t("modes.avtodrom.description")}</p>
    </PageFrame>
  );
}
