import { useTexts } from "../lib/i18n";
import { PageFrame } from "../lib/page-frame/PageFrame";

/** The rule sheets' pages, loaded together on the first visit to any of them. */
function SheetsFrame() {
  const { t } = useTexts();
  return (
    <PageFrame title={t("modes.sheets.title")}>
      <p className="page-lead">{t("modes.sheets.description")}</p>
    </PageFrame>
  );
}

export const SheetCatalogue = SheetsFrame;
export const NumberHunt = SheetsFrame;
export const NumberLadder = SheetsFrame;
export const FiveMinuteReview = SheetsFrame;
export const SheetPage = SheetsFrame;
export const SheetScreen = SheetsFrame;
export const SheetPoster = SheetsFrame;
