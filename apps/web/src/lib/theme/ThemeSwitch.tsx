import { Monitor, Moon, Sun } from "lucide-react";
import { useTexts } from "../i18n";
import "../segmented/segmented.css";
import { setAppearanceMode, useAppearanceMode, type AppearanceMode } from "./theme";

const CHOICES = [
  { mode: "light", icon: Sun },
  { mode: "dark", icon: Moon },
  { mode: "system", icon: Monitor },
] as const satisfies readonly { mode: AppearanceMode; icon: unknown }[];

/** Light, dark or following the system; `stretch` fills the container with equal buttons. */
export function ThemeSwitch({ stretch = false }: { stretch?: boolean }) {
  const { t } = useTexts();
  const current = useAppearanceMode();
  return (
    <div className={`segmented${stretch ? " segmented--stretch" : ""}`} role="radiogroup" aria-label={t("theme.label")}>
      {CHOICES.map(({ mode, icon: Icon }) => (
        <button
          key={mode}
          type="button"
          role="radio"
          aria-checked={current === mode}
          aria-label={t(`theme.${mode}`)}
          title={t(`theme.${mode}`)}
          className="segmented__button"
          onClick={() => setAppearanceMode(mode)}
        >
          <Icon size={16} aria-hidden />
        </button>
      ))}
    </div>
  );
}
