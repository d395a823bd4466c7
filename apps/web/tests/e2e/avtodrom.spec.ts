import { expect, test, type Page } from "@playwright/test";
import { pilotScript } from "./drive/pilot-bundle";

// Software WebGL is slow: a small window (still above the compact layout)
// keeps every frame cheap, so the drive runs in real time.
test.use({ viewport: { width: 800, height: 600 } });

async function startDrive(page: Page, button: string | RegExp, index = 0) {
  await page.goto("/avtodrom");
  await page.getByRole("button", { name: button }).nth(index).click();
  await expect(page.locator(".course-loading")).toBeVisible();
}

/** The loading overlay reaches 100 % and goes once the first frame is shown. */
async function waitForDrive(page: Page) {
  await expect(page.locator(".course-loading")).toHaveCount(0, { timeout: 60_000 });
  await expect(page.locator(".drive__canvas")).toBeVisible();
}

test.describe("course page", () => {
  // Loading the car, the textures and the scene on software WebGL takes a while on a busy machine.
  test.describe.configure({ timeout: 120_000 });

  test("lists the fifteen exercises with continue on the 2nd to 14th and practise on all", async ({ page }) => {
    await page.goto("/avtodrom");
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Avtodrom");
    await expect(page.locator(".course-exercise")).toHaveCount(15);
    await expect(page.getByRole("button", { name: "Shundan davom etish" })).toHaveCount(13);
    await expect(page.getByRole("button", { name: "Faqat shu mashq" })).toHaveCount(15);
    await expect(page.locator(".course-exercise").first().getByRole("button", { name: "Shundan davom etish" })).toHaveCount(0);
    await expect(page.locator(".course-exercise").last().getByRole("button", { name: "Shundan davom etish" })).toHaveCount(0);
  });

  test("loads to 100 %, drives, and the finish button ends a whole examination as not passed, stopped", async ({ page }) => {
    const percents: number[] = [];
    await page.exposeFunction("notePercent", (p: number) => percents.push(p));
    await page.addInitScript(() => {
      new MutationObserver(() => {
        const bar = document.querySelector(".course-loading__bar");
        if (bar) (window as unknown as { notePercent(p: number): void }).notePercent(Number(bar.getAttribute("aria-valuenow")));
      }).observe(document, { subtree: true, attributes: true, childList: true });
    });
    await startDrive(page, "Imtihonni boshlash");
    await waitForDrive(page);
    expect(percents.length).toBeGreaterThan(1);
    expect(percents.every((p, i) => i === 0 || p >= percents[i - 1]!)).toBe(true);
    await expect(page.locator(".drive-header__title")).toHaveText("1/15 · Harakatni boshlash (Start)");
    await page.getByRole("button", { name: "Yakunlash" }).click();
    await expect(page.locator(".hud-end__card")).toBeVisible();
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Natija", { timeout: 15_000 });
    await expect(page.locator(".drive-result__verdict")).toHaveText("Imtihondan o'tolmadingiz");
    await expect(page.locator(".drive-result__sub")).toContainText("Imtihon oxirigacha o'tilmadi");
    await page.getByRole("button", { name: "Mashqlar ro'yxati" }).click();
    await expect(page.locator(".course-exercise")).toHaveCount(15);
  });

  test("opens a stored view it does not know in the driver's seat, and stores the one chosen", async ({ page }) => {
    await page.addInitScript(() => {
      if (!sessionStorage.getItem("seeded")) {
        localStorage.setItem("avtodrom.view", "4d");
        sessionStorage.setItem("seeded", "1");
      }
    });
    await startDrive(page, "Faqat shu mashq", 1);
    await waitForDrive(page);
    await expect(page.getByRole("button", { name: "Haydovchi o'rnidan" })).toHaveAttribute("aria-pressed", "true");
    await page.keyboard.press("c");
    await expect(page.getByRole("button", { name: "3D" })).toHaveAttribute("aria-pressed", "true");
    expect(await page.evaluate(() => localStorage.getItem("avtodrom.view"))).toBe("3d");
  });

  test("refuses a forward gear while rolling backwards and says so for about 1.8 s", async ({ page }) => {
    await startDrive(page, "Faqat shu mashq", 1);
    await waitForDrive(page);
    await page.keyboard.press("r");
    await page.keyboard.down("ArrowUp");
    // Well above the gear box's 0.3 m/s (about 1 km/h), so the refusal does not hang on when the key lands.
    await expect(page.locator(".hud-speed__value")).toHaveText(/^([3-9]|[1-9]\d)$/, { timeout: 15_000 });
    await page.keyboard.press("1");
    const line = page.locator(".hud-instruction");
    await expect(line).toHaveText("Uzatmani almashtirishdan oldin to'xtang");
    await page.keyboard.up("ArrowUp");
    await expect(line).not.toHaveText("Uzatmani almashtirishdan oldin to'xtang", { timeout: 4_000 });
  });

  test("a lost 3D context shows the failed overlay, and back returns to the list with the drive gone", async ({ page }) => {
    await startDrive(page, "Faqat shu mashq", 1);
    await waitForDrive(page);
    await page.evaluate(() => {
      const canvas = document.querySelector<HTMLCanvasElement>(".drive__canvas")!;
      canvas.getContext("webgl2")!.getExtension("WEBGL_lose_context")!.loseContext();
    });
    await expect(page.getByText("Yuklab bo'lmadi. Dasturni qayta ishga tushirib, yana urinib ko'ring.")).toBeVisible();
    await expect(page.locator(".drive__canvas")).toHaveCount(0);
    await page.getByRole("button", { name: "Orqaga" }).last().click();
    await expect(page.locator(".course-exercise")).toHaveCount(15);
  });

  test("a drive module that cannot load offers retry and back", async ({ page }) => {
    let refuse = true;
    await page.route(/\/assets\/DriveScreen-[^/]*\.js$/, (route) => (refuse ? route.abort() : route.continue()));
    await startDrive(page, "Imtihonni boshlash");
    await expect(page.getByText("Yuklab bo'lmadi. Dasturni qayta ishga tushirib, yana urinib ko'ring.")).toBeVisible({ timeout: 30_000 });
    refuse = false;
    await page.getByRole("button", { name: "Qayta urinish" }).click();
    await waitForDrive(page);
  });
});

test.describe("driving by keyboard", () => {
  test.beforeEach(async ({ page }) => {
    await page.addInitScript({ content: await pilotScript() });
  });

  test("practises the zebra crossing with the keyboard and ends practised with 0 points", async ({ page }) => {
    test.setTimeout(180_000);
    await startDrive(page, "Faqat shu mashq", 1);
    await waitForDrive(page);
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Natija", { timeout: 120_000 });
    await expect(page.locator(".drive-result__verdict")).toHaveText("Mashq tugadi");
    await expect(page.locator(".drive-result__total")).toHaveText("0");
  });

  test("passes the whole examination with 0 points, driven by key presses only", async ({ page }) => {
    // About 390 s of driving, in a narrow window that keeps the frames cheap;
    // below 10 frames a second the drive runs slower than real time.
    test.setTimeout(45 * 60_000);
    await page.setViewportSize({ width: 400, height: 640 });
    await startDrive(page, "Imtihonni boshlash");
    await waitForDrive(page);
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Natija", { timeout: 44 * 60_000 });
    await expect(page.locator(".drive-result__verdict")).toHaveText("Imtihondan o'tdingiz");
    await expect(page.locator(".drive-result__total")).toHaveText("0");
  });
});
