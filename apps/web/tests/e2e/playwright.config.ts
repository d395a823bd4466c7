import { defineConfig } from "@playwright/test";
import { chromiumPath } from "../../scripts/chromium";

// Debian's Chromium, found on PATH (or CHROMIUM), drives the built page.
const chromium = chromiumPath();

export default defineConfig({
  testDir: ".",
  testMatch: "**/*.spec.ts",
  fullyParallel: true,
  workers: 4,
  reporter: [["list"]],
  outputDir: "../../test-results",
  use: {
    baseURL: "http://127.0.0.1:4317",
    launchOptions: {
      executablePath: chromium,
      args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
    },
    viewport: { width: 1200, height: 800 },
  },
  webServer: {
    command: "npx vite preview --host 127.0.0.1",
    cwd: "../..",
    url: "http://127.0.0.1:4317/",
    reuseExistingServer: false,
    timeout: 60_000,
  },
});
