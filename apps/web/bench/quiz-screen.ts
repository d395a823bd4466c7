// Quiz screen in Chromium on the built page: click to painted verdict, and
// moving on to the next question with its picture already there.
import { chromium } from "@playwright/test";
import { fileURLToPath } from "node:url";
import { chromiumPath } from "../scripts/chromium";
import { serveFolder } from "./static-server";

const dist = fileURLToPath(new URL("../dist/", import.meta.url));
// The page store's rule: a missing file answers the start page.
const server = await serveFolder(dist, { missing: "start-page" });

const quantile = (values: number[], q: number) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]!;
};
const print = (name: string, value: number, unit: string) => console.log(`bench ${name}: ${value.toFixed(2)} ${unit}`);

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ["--disable-background-networking", "--disable-component-update", "--no-first-run"],
});
const verdicts: number[] = [];
const inDocument: number[] = [];
const nextQuestion: number[] = [];
try {
  const page = await browser.newPage({ viewport: { width: 1200, height: 800 } });
  // tsx names arrow functions through a helper that the page does not have.
  await page.addInitScript("window.__name = (f) => f");
  for (const ticket of [1, 2, 3, 4, 5]) {
    await page.goto(`${server.base}/quiz/ticket/${ticket}`);
    await page.waitForSelector(".quiz .question-view");
    for (let n = 0; n < 20; n += 1) {
      const [documented, painted] = await page.evaluate(
          () =>
            new Promise<[number, number]>((resolve) => {
              const option = document.querySelector<HTMLButtonElement>(".quiz .option")!;
              const started = performance.now();
              // The verdict is painted in the first frame after it enters the document.
              const observer = new MutationObserver(() => {
                if (!document.querySelector(".verdict")) return;
                observer.disconnect();
                const documented = performance.now() - started;
                requestAnimationFrame(() => resolve([documented, performance.now() - started]));
              });
              observer.observe(document.body, { childList: true, subtree: true });
              option.click();
            }),
      );
      inDocument.push(documented);
      verdicts.push(painted);
      if (n === 19) break;
      // Give the background preloading the time a reader takes over a verdict.
      await page.waitForTimeout(150);
      const withPicture = await page.evaluate(
        () =>
          new Promise<number | null>((resolve) => {
            const before = document.querySelector(".quiz .question-view")?.getAttribute("data-question-id");
            const next = [...document.querySelectorAll<HTMLButtonElement>(".action-bar button")].pop()!;
            const started = performance.now();
            const check = () => {
              const view = document.querySelector(".quiz .question-view");
              if (!view || view.getAttribute("data-question-id") === before) return requestAnimationFrame(check);
              const img = view.querySelector<HTMLImageElement>(".picture-box__img");
              if (!img) return resolve(null);
              if (img.complete && img.naturalWidth > 0) return requestAnimationFrame(() => resolve(performance.now() - started));
              requestAnimationFrame(check);
            };
            next.click();
            check();
          }),
      );
      if (withPicture != null) nextQuestion.push(withPicture);
    }
  }
} finally {
  await browser.close();
  server.close();
}

print("quiz-verdict-in-document-median", quantile(inDocument, 0.5), "ms");
print("quiz-verdict-median", quantile(verdicts, 0.5), "ms");
print("quiz-verdict-p95", quantile(verdicts, 0.95), "ms");
if (nextQuestion.length) {
  print("quiz-next-with-picture-median", quantile(nextQuestion, 0.5), "ms");
  print("quiz-next-with-picture-p95", quantile(nextQuestion, 0.95), "ms");
}
