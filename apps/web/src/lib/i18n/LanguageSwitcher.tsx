import { LOCALE_CODES, type LocaleCode } from "../../offline/types";
import { setLocale, useUser } from "../../app/user-store";
import { useTexts } from ".";
import { toLocaleCode } from "./locale";
import "../segmented/segmented.css";

const LABELS: Record<LocaleCode, string> = { "uz-Latn": "O'z", "uz-Cyrl": "Ўз", ru: "Ру" };
const NAMES: Record<LocaleCode, string> = { "uz-Latn": "O'zbekcha", "uz-Cyrl": "Ўзбекча", ru: "Русский" };

/** One button per interface language; `stretch` fills the container with equal buttons. */
export function LanguageSwitcher({ stretch = false }: { stretch?: boolean }) {
  const { t } = useTexts();
  const user = useUser();
  const current = toLocaleCode(user?.locale);
  return (
    <div className={`segmented${stretch ? " segmented--stretch" : ""}`} role="group" aria-label={t("common.language")}>
      {LOCALE_CODES.map((code) => (
        <button
          key={code}
          type="button"
          lang={code}
          aria-pressed={current === code}
          title={NAMES[code]}
          className="segmented__button"
          onClick={() => void setLocale(code)}
        >
          {LABELS[code]}
        </button>
      ))}
    </div>
  );
}
