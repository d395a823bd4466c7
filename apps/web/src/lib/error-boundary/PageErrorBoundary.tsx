import { TriangleAlert } from "lucide-react";
import { Component, type ReactNode } from "react";
import { useTexts } from "../i18n";
import { EmptyState } from "../empty-state/EmptyState";

function PageFailed() {
  const { t } = useTexts();
  return <EmptyState role="alert" icon={TriangleAlert} text={t("common.error")} action={{ label: t("common.home"), to: "/" }} />;
}

/** Turns a page that failed to load or draw into the generic error state instead of a blank window. */
export class PageErrorBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  override state = { failed: false };

  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }

  override render() {
    return this.state.failed ? <PageFailed /> : this.props.children;
  }
}
