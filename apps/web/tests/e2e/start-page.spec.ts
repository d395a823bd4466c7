import { expect, test } from "@playwright/test";

test.describe("start page", () => {
  for (const scheme of ["light", "dark"] as const) {
    test(`sets data-theme from the ${scheme} system preference before the first paint`, async ({ page }) => {
      await page.emulateMedia({ colorScheme: scheme });
      await page.route("**/assets/*.js", (route) => route.abort());
      await page.goto("/");
      await expect(page.locator("html")).toHaveAttribute("data-theme", scheme);
      await expect(page.locator(".vl-splash-name")).toHaveText("Velorin");
    });
  }

  test("names its manifest and icons", async ({ request }) => {
    const manifest = await (await request.get("/manifest.webmanifest")).json();
    expect(manifest).toMatchObject({ name: "Velorin", short_name: "Velorin", display: "standalone", theme_color: "#f3f4f6" });
    for (const icon of manifest.icons) expect((await request.get(icon.src)).status()).toBe(200);
  });
});
