// Times the drive session's `step` while the autopilot takes the full
// examination, and whole simulated examinations from creation to the verdict.
import { autopilotRun, Autopilot, stepTime } from "../../apps/web/src/avtodrom/examiner/autopilot.test-driver.ts";
import { DriveSession } from "../../apps/web/src/avtodrom/examiner/session.ts";

const random = () => 0.5;
const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
};

// Warm-up: let the engine compile the hot paths.
for (let i = 0; i < 3; i++) autopilotRun(new DriveSession({}, { random }));

const stepCosts: number[] = [];
const sessionTimes: number[] = [];
let worst = 0;
for (let run = 0; run < 5; run++) {
  let total = 0;
  const session = new DriveSession({}, { random });
  const pilot = new Autopilot(session);
  while (!session.finished) {
    pilot.act();
    const t0 = process.hrtime.bigint();
    session.step(stepTime);
    const ns = Number(process.hrtime.bigint() - t0);
    stepCosts.push(ns);
    total += ns;
    worst = Math.max(worst, ns);
  }
  sessionTimes.push(total / 1e6);
}
const sorted = [...stepCosts].sort((a, b) => a - b);
const p99 = sorted[Math.floor(sorted.length * 0.99)]!;

const runTimes: number[] = [];
let simulated = 0;
let steps = 0;
for (let run = 0; run < 5; run++) {
  const session = new DriveSession({}, { random });
  const t0 = process.hrtime.bigint();
  steps = autopilotRun(session);
  runTimes.push(Number(process.hrtime.bigint() - t0) / 1e6);
  simulated = session.time;
  if (!session.passed || session.points !== 0) throw new Error("the autopilot did not pass the examination cleanly");
}

console.log(`bench drive step median: ${(median(stepCosts) / 1000).toFixed(2)} µs`);
console.log(`bench drive step p99: ${(p99 / 1000).toFixed(2)} µs`);
console.log(`bench drive step worst: ${(worst / 1000).toFixed(1)} µs`);
console.log(`bench drive examination steps: ${steps} steps`);
console.log(`bench drive examination simulated: ${simulated.toFixed(1)} s`);
console.log(`bench drive examination session steps: ${median(sessionTimes).toFixed(0)} ms`);
console.log(`bench drive examination run with autopilot: ${median(runTimes).toFixed(0)} ms`);
