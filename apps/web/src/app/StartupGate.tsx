import { useEffect, useLayoutEffect, type ReactNode } from "react";
import { applyLocale, i18n, useTexts } from "../lib/i18n";
import { Spinner } from "../lib/spinner/Spinner";
import { SignInPanel } from "./SignInPanel";
import { PRODUCT_NAME } from "./config";
import { login, useUserState } from "./user-store";
import "./startup-gate.css";

/** Shows the routes once the learner's record is known, in the learner's language. */
export function StartupGate({ children }: { children: ReactNode }) {
  const status = useUserState((state) => state.status);
  const locale = useUserState((state) => state.user?.locale);
  const { t } = useTexts();

  useEffect(() => {
    void login();
  }, []);

  useLayoutEffect(() => {
    applyLocale(i18n, locale);
  }, [locale]);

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
