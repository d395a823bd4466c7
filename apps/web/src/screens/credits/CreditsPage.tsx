import { ExternalLink } from "lucide-react";
import { useTexts } from "../../lib/i18n";
import { PageFrame } from "../../lib/page-frame/PageFrame";
import { PLATE_CREDITS, PLATE_KEYS, SIGN_CREDITS, type PlateCredit, type PlateKey, type SignCredit } from "./credits-data";
import { compareSignNumbers } from "./natural-order";
import "./credits.css";

/** A source file's page; the shell opens new-window links inside the program's own window. */
function FileLink({ credit }: { credit: SignCredit }) {
  return (
    <a className="credit-row__file" href={credit.url} target="_blank" rel="noreferrer">
      <span>{credit.file}</span>
      <ExternalLink size={14} aria-hidden />
    </a>
  );
}

export interface CreditsContentProps {
  signs: Readonly<Record<string, SignCredit>>;
  plates: Readonly<Partial<Record<PlateKey, PlateCredit>>>;
}

/** The credit lists; with nothing credited only the statements that the drawings are our own remain. */
export function CreditsContent({ signs, plates }: CreditsContentProps) {
  const { t } = useTexts();
  const signRows = Object.entries(signs).sort(([a], [b]) => compareSignNumbers(a, b));
  const plateRows = PLATE_KEYS.flatMap((key) => {
    const credit = plates[key];
    return credit ? [{ key, credit }] : [];
  });

  return (
    <>
      {signRows.length > 0 && (
        <>
          <p className="credits__note">{t("credits.lead", { count: signRows.length })}</p>
          <ul className="credits__card">
            {signRows.map(([sign, credit]) => (
              <li key={sign} className="credit-row credit-row--sign">
                <span className="credit-row__sign">{sign}</span>
                <span className="credit-row__body">
                  <FileLink credit={credit} />
                  <span className="credit-row__meta">
                    {credit.author} · {credit.license}
                  </span>
                </span>
              </li>
            ))}
          </ul>
        </>
      )}
      <p className="credits__note">{t("credits.ours")}</p>

      <h2 className="credits__heading">{t("credits.plates.title")}</h2>
      {plateRows.length > 0 && (
        <>
          <p className="credits__note">{t("credits.plates.lead")}</p>
          <ul className="credits__card">
            {plateRows.map(({ key, credit }) => (
              <li key={key} className="credit-row">
                <span className="credit-row__body">
                  <span className="credit-row__name">{t(`credits.plates.names.${key}`)}</span>
                  <FileLink credit={credit} />
                  <span className="credit-row__meta">
                    {credit.author} · {credit.license} ·{" "}
                    {"letter" in credit.change
                      ? t("credits.plates.letter", { letter: credit.change.letter })
                      : t("credits.plates.symbol", { sign: credit.change.sign })}
                  </span>
                </span>
              </li>
            ))}
          </ul>
        </>
      )}
      <p className="credits__note">{t("credits.plates.ours")}</p>
    </>
  );
}

/** Where the sign drawings that were not drawn here come from. */
export function CreditsPage() {
  const { t } = useTexts();
  return (
    <PageFrame title={t("credits.title")}>
      <CreditsContent signs={SIGN_CREDITS} plates={PLATE_CREDITS} />
    </PageFrame>
  );
}
