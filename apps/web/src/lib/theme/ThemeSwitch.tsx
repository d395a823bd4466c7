import { Monitor, Moon, Sun } from "lucide-react";
import type { KeyboardEvent } from "react";
import { useTexts } from "../i18n";
import "../segmented/segmented.css";
import { setAppearanceMode, useAppearanceMode, type AppearanceMode } from "./theme";

const CHOICES = [
  { mode: "light", icon: Sun },
  { mode: "dark", icon: Moon },
  { mode: "system", icon: Monitor },
] as const satisfies readonly { mode: AppearanceMode; icon: unknown }[];

const STEPS: Record<string, number> = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };

/** Light, dark or following the system; `stretch` fills the container with equal buttons. */
export function ThemeSwitch({ stretch = false }: { stretch?: boolean }) {
  const { t } = useTexts();
  const current = useAppearanceMode();

  // A radio group is one stop for Tab; the arrow keys move the choice.
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const step = STEPS[event.key];
    if (step === undefined) return;
    event.preventDefault();
    const index = CHOICES.findIndex((choice) => choice.mode === current);
    const next = (index + step + CHOICES.length) % CHOICES.length;
    setAppearanceMode(CHOICES[next]!.mode);
    (event.currentTarget.children[next] as HTMLElement | undefined)?.focus();
  };

  return (
    <div className={`segmented${stretch ? " segmented--stretch" : ""}`} role="radiogroup" aria-label={t("theme.label")} onKeyDown={onKeyDown}>
      {CHOICES.map(({ mode, icon: Icon }) => (
        <button
          key={mode}
          type="button"
          role="radio"
          aria-checked={current === mode}
          tabIndex={current === mode ? 0 : -1}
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
