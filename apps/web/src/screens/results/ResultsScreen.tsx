import { useNavigate } from "react-router-dom";
import { PageFrame } from "../../lib/page-frame/PageFrame";

/** The results route's page; the summary and review of a finished session live here. */
export function ResultsScreen() {
  const navigate = useNavigate();
  return <PageFrame wide onBack={() => void navigate("/", { replace: true })} />;
}
