// Loads the course bundle in Node and, when Chromium is present, in a page,
// and prints the figures. Load times are of a cold start; the builders and
// queries are then timed warm, by the medians of repeated runs.
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { join } from "node:path";
import { chromiumPath } from "../../apps/web/scripts/chromium.ts";
import type { Figures } from "./measure.ts";
import type * as Course from "./modules.ts";

const bundle = process.argv[2]!;

function print(where: string, loadMs: number, f: Figures): void {
  const line = (name: string, value: number, unit: string) => console.log(`bench course-${name}-${where}: ${value.toFixed(unit === "ms" ? 2 : 0)} ${unit}`);
  line("load", loadMs, "ms");
  line("build-route", f.buildRouteMs, "ms");
  line("paved-grid", f.pavedGridMs, "ms");
  line("course-edges", f.courseEdgesMs, "ms");
  line("on-paved", f.onPavedNs, "ns");
  line("on-piece", f.onPieceNs, "ns");
}

/** Cold load in a fresh Node process, without any loader hooks. */
function nodeLoadMs(): number {
  const script = `const t = performance.now(); await import(${JSON.stringify(pathToFileURL(bundle).href)}); console.log(performance.now() - t);`;
  const runs = [0, 1, 2, 3, 4].map(() => Number(execFileSync(process.execPath, ["--input-type=module", "-e", script], { encoding: "utf8" })));
  return runs.sort((a, b) => a - b)[2]!;
}

async function inNode(): Promise<void> {
  const m = (await import(pathToFileURL(bundle).href)) as typeof Course;
  print("node", nodeLoadMs(), m.measure(m));
}

/** The little of Playwright this benchmark uses. */
interface Playwright {
  chromium: {
    launch(options: { executablePath: string }): Promise<{
      newPage(): Promise<{ evaluate<R, A>(fn: (arg: A) => Promise<R>, arg: A): Promise<R> }>;
      close(): Promise<void>;
    }>;
  };
}

async function inChromium(executablePath: string): Promise<void> {
  // Playwright is a dependency of the web app, resolved from there.
  const { chromium } = createRequire(join(process.cwd(), "package.json"))("@playwright/test") as Playwright;
  const browser = await chromium.launch({ executablePath });
  try {
    const page = await browser.newPage();
    const code = readFileSync(bundle, "utf8");
    const result = await page.evaluate(async (source: string) => {
      const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
      const t0 = performance.now();
      const m = (await import(url)) as typeof Course;
      const loadMs = performance.now() - t0;
      return { loadMs, figures: m.measure(m) };
    }, code);
    print("chromium", result.loadMs, result.figures as Figures);
  } finally {
    await browser.close();
  }
}

function chromiumOrNone(): string {
  try {
    return chromiumPath();
  } catch {
    return "";
  }
}

async function main(): Promise<void> {
  await inNode();
  const path = chromiumOrNone();
  if (path) await inChromium(path);
}

void main();
