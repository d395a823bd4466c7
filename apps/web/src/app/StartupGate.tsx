import { useEffect, type ReactNode } from "react";
import { applyLocale, i18n, useTexts } from "../lib/i18n";
import { Spinner } from "../lib/spinner/Spinner";
import { SignInPanel } from "./SignInPanel";
import { PRODUCT_NAME } from "./config";
import { login, userStore, useUserState } from "./user-store";
import "./startup-gate.css";

/** Shows the routes once the learner's record is known, in the learner's language. */
export function StartupGate({ children }: { children: ReactNode }) {
  const status = useUserState((state) => state.status);
  const { t } = useTexts();

  // The language follows the record from the store's own notification, so the
  // screens already render in the new language when React sees the change.
  useEffect(() => {
    applyLocale(i18n, userStore.getState().user?.locale);
    const stopFollowing = userStore.subscribe((state, previous) => {
      if (state.user?.locale !== previous.user?.locale) applyLocale(i18n, state.user?.locale);
    });
    void login();
    return stopFollowing;
  }, []);

  if (status === "authenticated") return children;
  if (status === "loading") {
    return (
      <div className="startup-gate" role="status">
        <Spinner size={36} centred={false} />
        <p className="startup-gate__text">{t("auth.loading")}</p>
      </div>
    );
  }
  return (
    <main className="startup-gate">
      <h1 className="startup-gate__name">{PRODUCT_NAME}</h1>
      <p className="startup-gate__text">{t("auth.signInText")}</p>
      <SignInPanel />
    </main>
  );
}
