import { execSync } from "node:child_process";

/** Debian's Chromium, from the CHROMIUM setting or PATH; browsers installed elsewhere are named by the setting. */
export function chromiumPath(): string {
  return process.env.CHROMIUM ?? execSync("command -v chromium || command -v chromium-browser").toString().trim();
}
