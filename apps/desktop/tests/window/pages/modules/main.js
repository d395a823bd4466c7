import { checks } from "./checks.js";

const failures = [];
for (const [name, check] of checks) {
  try {
    const outcome = await check();
    if (outcome !== true) failures.push(`${name}=${outcome}`);
  } catch (error) {
    failures.push(`${name}!${error && error.message}`);
  }
}
document.title = failures.length ? `platform failed ${failures.join(" ")}` : "platform ok";
