// Benchmark of the offline API: the first request of a run (router module,
// fetch and parse of the full-scale bank) and every later request over a full
// store, in Node and in Chromium on a page built like the app. Prints
// "bench <name>: <value> <unit>" lines.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { chromium } from "@playwright/test";
import { build } from "vite";
import { chromiumPath } from "../scripts/chromium";
import { syntheticBank } from "../scripts/synthetic-bank";
import { OFFLINE_MESSAGE } from "../src/app/api/offlineApi";
import { STORE_KEY } from "../src/offline/store";
import { fullStoreRecord } from "./full-store";
import { laterRequests, percentile, type Timings } from "./later-requests";
import { serveFolder } from "./static-server";
import type { PageBench } from "./page/main";

const web = fileURLToPath(new URL("..", import.meta.url));
const cache = join(web, ".cache");
const pageDir = join(cache, "bench-page");
const nodeDir = join(cache, "bench-node");
const ROUNDS = 50;
const FIRST_RUNS = 7;

const print = (name: string, value: number, unit: string) => console.log(`bench ${name}: ${value.toFixed(unit === "ms" ? 3 : 0)} ${unit}`);
const median = (values: number[]) => percentile(values, 50);

function report(where: string, timings: Timings) {
  for (const [name, values] of Object.entries(timings)) {
    print(`offline-api-${where}-${name}-median`, median(values), "ms");
    print(`offline-api-${where}-${name}-p99`, percentile(values, 99), "ms");
  }
}

// ---- Builds ----

const configFile = join(web, "vite.config.ts");
await build({ configFile, root: join(web, "bench/page"), publicDir: false, logLevel: "warn", build: { outDir: pageDir, emptyOutDir: true } });
await build({ configFile, root: web, publicDir: false, logLevel: "warn", build: { ssr: join(web, "src/app/api/offlineApi.ts"), outDir: nodeDir, emptyOutDir: true } });

/** The router must be its own chunk, not part of the script the page starts with. */
function routerChunk(dir: string): { file: string; bytes: number } | null {
  const html = readFileSync(join(dir, "index.html"), "utf8");
  const assets = join(dir, "assets");
  for (const file of readdirSync(assets).filter((f) => f.endsWith(".js"))) {
    if (!readFileSync(join(assets, file), "utf8").includes(OFFLINE_MESSAGE)) continue;
    if (html.includes(file)) throw new Error(`the offline router is in the start script ${file}`);
    return { file, bytes: statSync(join(assets, file)).size };
  }
  return null;
}
const chunk = routerChunk(pageDir);
if (!chunk) throw new Error("no router chunk in the benchmark build");
print("offline-api-router-chunk", chunk.bytes, "bytes");
// The app's own build, when one exists, must split the router off the same way.
const appDist = join(web, "dist");
if (statSync(join(appDist, "index.html"), { throwIfNoEntry: false })) {
  const appChunk = routerChunk(appDist);
  if (!appChunk) throw new Error("no router chunk in the app build");
  print("offline-api-router-chunk-app", appChunk.bytes, "bytes");
}

// ---- A static server for the built page and the synthetic bank ----

const bank = syntheticBank();
const bankJson = Buffer.from(JSON.stringify(bank));
print("offline-api-bank-size", bankJson.length, "bytes");
// Cross-origin isolation gives the page a fine-grained clock.
const server = await serveFolder(pageDir, {
  headers: { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" },
  files: { "/offline/bank.json": bankJson },
  missing: "not-found",
});
const base = server.base;

const fullJson = JSON.stringify(fullStoreRecord(bank, Date.now()));

// ---- Node: the router module as built, over a storage in memory ----

{
  const items = new Map<string, string>([[STORE_KEY, fullJson]]);
  Object.assign(globalThis, {
    localStorage: { getItem: (k: string) => items.get(k) ?? null, setItem: (k: string, v: string) => void items.set(k, v) },
  });
  const nodeFetch = globalThis.fetch;
  globalThis.fetch = (input, init) => nodeFetch(new URL(String(input), base), init);
  const started = performance.now();
  const entry = readdirSync(nodeDir).find((f) => f.endsWith(".js"))!;
  const { offlineApi } = (await import(pathToFileURL(join(nodeDir, entry)).href)) as typeof import("../src/app/api/offlineApi");
  const loaded = performance.now();
  await offlineApi("/api/me", "GET");
  const answered = performance.now();
  print("offline-api-node-router-load", loaded - started, "ms");
  print("offline-api-node-first-request", answered - started, "ms");
  const request = <T>(path: string, options: { method?: string; json?: unknown } = {}) => offlineApi(path, options.method ?? "GET", options.json) as Promise<T>;
  report("node", await laterRequests(request, ROUNDS, () => performance.now()));
  print("offline-store-full-size", Buffer.byteLength(items.get(STORE_KEY)!), "bytes");
}

// ---- Chromium: the built page ----

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ["--disable-background-networking", "--disable-component-update", "--no-first-run"],
});
try {
  const openPage = async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${base}/`);
    await page.waitForFunction(() => "velorinBench" in window);
    return { context, page };
  };
  const firstRequest = () => (window as unknown as { velorinBench: PageBench }).velorinBench.firstRequest();

  const firsts: number[] = [];
  for (let run = 0; run < FIRST_RUNS; run++) {
    const { context, page } = await openPage();
    firsts.push(await page.evaluate(firstRequest));
    await context.close();
  }
  print("offline-api-chromium-first-request", median(firsts), "ms");
  print("offline-api-chromium-first-request-max", Math.max(...firsts), "ms");

  const { context, page } = await openPage();
  await page.evaluate(([key, json]) => localStorage.setItem(key!, json!), [STORE_KEY, fullJson]);
  await page.reload();
  await page.waitForFunction(() => "velorinBench" in window);
  print("offline-api-chromium-first-request-full-store", await page.evaluate(firstRequest), "ms");
  const timings = await page.evaluate((rounds) => (window as unknown as { velorinBench: PageBench }).velorinBench.laterRequests(rounds), ROUNDS);
  report("chromium", timings);
  print("offline-store-full-size-chromium", await page.evaluate((key) => new Blob([localStorage.getItem(key) ?? ""]).size, STORE_KEY), "bytes");
  await context.close();
} finally {
  await browser.close();
  server.close();
}
