// Timings over a loaded course bundle; bundled with it, so the same code runs
// in Node and in the browser page.
import type * as Course from "./modules.ts";

export interface Figures {
  buildRouteMs: number;
  pavedGridMs: number;
  courseEdgesMs: number;
  onPavedNs: number;
  onPieceNs: number;
}

export function measure(m: typeof Course): Figures {
  const median = (xs: number[]) => {
    const s = [...xs].sort((a, b) => a - b);
    return s[Math.floor(s.length / 2)]!;
  };
  const time = (f: () => unknown, runs: number) => {
    const out: number[] = [];
    for (let i = 0; i < runs; i++) {
      const t0 = performance.now();
      f();
      out.push(performance.now() - t0);
    }
    return median(out);
  };
  // Seeded points over the ground and around the route pieces.
  let seed = 7;
  const rand = () => {
    seed = (seed * 1664525 + 1013904223) >>> 0;
    return seed / 4294967296;
  };
  const N = 4096;
  const points = Array.from({ length: N }, () => ({ x: -75 + 150 * rand(), y: -52 + 104 * rand() }));
  const pieces = Array.from({ length: N }, () => m.route[Math.floor(rand() * m.route.length)]!);
  const near = pieces.map((p) => ({ x: p.origin.x - 15 + 30 * rand(), y: p.origin.y - 15 + 30 * rand() }));
  const perCall = (f: (i: number) => boolean) => {
    const batches: number[] = [];
    let sink = 0;
    for (let b = 0; b < 60; b++) {
      const t0 = performance.now();
      for (let k = 0; k < 5; k++) for (let i = 0; i < N; i++) if (f(i)) sink++;
      batches.push(((performance.now() - t0) * 1e6) / (5 * N));
    }
    return sink >= 0 ? median(batches.slice(10)) : NaN;
  };
  return {
    buildRouteMs: time(() => m.buildRoute(m.routePlan, m.startPose), 30),
    pavedGridMs: time(() => m.pavedLookup(m.groundPiece), 30),
    courseEdgesMs: time(() => m.buildCourseEdges(m.groundPiece, m.onPaved), 15),
    onPavedNs: perCall((i) => m.onPaved(points[i]!)),
    onPieceNs: perCall((i) => m.onPiece(pieces[i]!, near[i]!)),
  };
}
