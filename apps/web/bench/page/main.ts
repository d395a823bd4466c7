// The benchmark page: the real request layer, built like the app, with the
// router left to load on the first request.
import { apiRequest } from "../../src/app/api/request";
import { laterRequests } from "../later-requests";

const bench = {
  async firstRequest(): Promise<number> {
    const started = performance.now();
    await apiRequest("/api/me");
    return performance.now() - started;
  },
  laterRequests: (rounds: number) => laterRequests(apiRequest, rounds, () => performance.now()),
};

Object.assign(window, { velorinBench: bench });
export type PageBench = typeof bench;
