import { useTexts } from "../lib/i18n";
import { PRODUCT_NAME } from "./config";
import "./startup-gate.css";

/** Host names beginning with "me." belong to the web edition's operator console, which this program does not carry. */
export function OperatorHost() {
  const { t } = useTexts();
  return (
    <main className="startup-gate">
      <h1 className="startup-gate__name">{PRODUCT_NAME}</h1>
      <p className="startup-gate__text" role="alert">
        {t("common.error")}
      </p>
    </main>
  );
}
