import { useEffect, useState } from "react";
import { apiRequest } from "../app/api/request";

export type RequestState<T> = { kind: "loading" } | { kind: "failed" } | { kind: "done"; value: T };

/** One GET when the calling screen is shown; no refresh while it stays open. */
export function useRequest<T>(path: string): RequestState<T> {
  const [state, setState] = useState<RequestState<T>>({ kind: "loading" });
  useEffect(() => {
    let current = true;
    setState({ kind: "loading" });
    apiRequest<T>(path).then(
      (value) => current && setState({ kind: "done", value }),
      () => current && setState({ kind: "failed" }),
    );
    return () => {
      current = false;
    };
  }, [path]);
  return state;
}
