// Builds every generated asset of the web build into public/. Each step
// decides for itself whether its sources changed since its last output.
import { bankStep } from "./bank/build.ts";

type Step = { name: string; run: () => Promise<void> | void };

// The bank step owns offline/ whole, sign pictures of the bank included.
const steps: Step[] = [bankStep];

for (const step of steps) {
  const started = performance.now();
  await step.run();
  console.log(`assets: ${step.name} (${Math.round(performance.now() - started)} ms)`);
}
