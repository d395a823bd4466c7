import { useCallback, useEffect, useState } from "react";
import { useTexts } from "../lib/i18n";
import { Spinner } from "../lib/spinner/Spinner";
import { apiRequest } from "./api/request";

type PanelState = { kind: "asking" } | { kind: "failed" } | { kind: "ready"; link: string };

/**
 * The web edition's messenger sign-in: it asks for a sign-in link to the bot.
 * The offline router refuses that request, so here it ends in the error line
 * with a retry that repeats only this request.
 */
export function SignInPanel() {
  const { t } = useTexts();
  const [state, setState] = useState<PanelState>({ kind: "asking" });

  const ask = useCallback(async () => {
    setState({ kind: "asking" });
    try {
      const reply = await apiRequest<{ url?: unknown }>("/api/auth/bot-login", { method: "POST" });
      setState(typeof reply?.url === "string" ? { kind: "ready", link: reply.url } : { kind: "failed" });
    } catch {
      setState({ kind: "failed" });
    }
  }, []);

  useEffect(() => {
    void ask();
  }, [ask]);

  return (
    <section className="sign-in-panel" aria-busy={state.kind === "asking"}>
      {state.kind === "asking" && <Spinner size={28} centred={false} />}
      {state.kind === "failed" && (
        <>
          <p className="sign-in-panel__error" role="alert">
            {t("common.error")}
          </p>
          <button type="button" className="button button--accent" onClick={() => void ask()}>
            {t("auth.retry")}
          </button>
        </>
      )}
      {state.kind === "ready" && (
        <a className="button button--accent" href={state.link} target="_blank" rel="noreferrer">
          {t("auth.openTelegram")}
        </a>
      )}
    </section>
  );
}
