// Development view of the examination ground: renders the course data and
// every route piece to SVG so the ground can be checked by eye.
//   npx tsx scripts/course-svg.ts [outDir]
// writes course.svg (the whole ground) and one zoomed view per exercise.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { areaCorners, pointsBounds, toWorld, type Area, type Bounds, type Point, type Pose } from "../src/avtodrom/course/geometry.ts";
import type { RoutePiece } from "../src/avtodrom/course/piece.ts";
import { route, spawnPose } from "../src/avtodrom/route/route.ts";
import { exerciseOrder } from "../src/avtodrom/route/params.ts";
import { pavedArea, rubberLines, signPosts, signs, slabs, trafficLights, whiteMarkings } from "../src/avtodrom/course/course.ts";
import { courseEdges } from "../src/avtodrom/course/edges.ts";

const outDir = process.argv[2] ?? join(import.meta.dirname, "../.cache/course");

const f = (v: number) => v.toFixed(3);
// SVG y grows downwards; course y grows north.
const pt = (p: Point) => `${f(p.x)},${f(-p.y)}`;

function ringPath(points: readonly Point[]): string {
  return `M${points.map(pt).join("L")}Z`;
}

function areaPath(area: Area, origin: Pose): string {
  const w = (p: Point) => toWorld(origin, p);
  if (area.kind === "poly") {
    return [area.points, ...(area.holes ?? [])].map((ring) => ringPath(ring.map(w))).join("");
  }
  if (area.kind === "rect") return ringPath(areaCorners(area).map(w));
  const n = Math.max(8, Math.ceil(Math.abs(area.sweep) * 16));
  const outer: Point[] = [];
  const inner: Point[] = [];
  for (let i = 0; i <= n; i++) {
    const a = area.from + (area.sweep * i) / n;
    outer.push(w({ x: area.cx + area.r1 * Math.cos(a), y: area.cy + area.r1 * Math.sin(a) }));
    inner.push(w({ x: area.cx + area.r0 * Math.cos(a), y: area.cy + area.r0 * Math.sin(a) }));
  }
  return ringPath([...outer, ...inner.reverse()]);
}

const hue = (i: number) => `hsl(${(i * 47) % 360} 80% 50%)`;

function arrow(pose: Pose, len: number, colour: string, width: number): string {
  const tip = toWorld(pose, { x: len, y: 0 });
  const l = toWorld(pose, { x: len * 0.6, y: len * 0.25 });
  const r = toWorld(pose, { x: len * 0.6, y: -len * 0.25 });
  return `<path d="M${pt(pose)}L${pt(tip)}M${pt(l)}L${pt(tip)}L${pt(r)}" stroke="${colour}" stroke-width="${width}" fill="none"/>`;
}

function pieceLayer(piece: RoutePiece, i: number): string {
  const c = hue(i);
  const o = piece.origin;
  const parts = piece.areas.map((a) => `<path d="${areaPath(a, o)}" fill="${c}" fill-opacity="0.18" stroke="${c}" stroke-width="0.08" fill-rule="evenodd"/>`);
  if (piece.zone) parts.push(`<path d="${areaPath(piece.zone, o)}" fill="none" stroke="${c}" stroke-width="0.12" stroke-dasharray="0.6 0.4"/>`);
  if (piece.track.length > 1) parts.push(`<path d="M${piece.track.map((p) => pt(toWorld(o, p))).join("L")}" fill="none" stroke="${c}" stroke-width="0.1" stroke-dasharray="0.3 0.3"/>`);
  for (const s of piece.lines) parts.push(`<path d="M${pt(toWorld(o, s.a))}L${pt(toWorld(o, s.b))}" stroke="#e0115f" stroke-width="0.12"/>`);
  parts.push(arrow(o, 1.6, c, 0.16));
  const label = toWorld(o, { x: 0.6, y: 0.6 });
  parts.push(`<text x="${f(label.x)}" y="${f(-label.y)}" font-size="0.9" fill="${c}" font-family="sans-serif">${i}${piece.exercise ? ` ${piece.exercise}` : ""}</text>`);
  return parts.join("\n");
}

const NO_POSE: Pose = { x: 0, y: 0, heading: 0 };

function groundLayer(): string {
  const parts = [`<path d="${areaPath(pavedArea, NO_POSE)}" fill="#55585c" fill-rule="evenodd"/>`];
  for (const s of slabs) parts.push(`<path d="${areaPath(s, NO_POSE)}" fill="#b9b6ae" fill-rule="evenodd"/>`);
  for (const m of whiteMarkings) parts.push(`<path d="${areaPath(m, NO_POSE)}" fill="#f4f4f4" fill-rule="evenodd"/>`);
  for (const r of rubberLines) parts.push(`<path d="${areaPath(r, NO_POSE)}" fill="#111" fill-rule="evenodd"/>`);
  for (const e of courseEdges) {
    parts.push(`<path d="M${pt(e.a)}L${pt(e.b)}" stroke="${e.grassLeft ? "#ffb000" : "#00c8ff"}" stroke-width="0.08"/>`);
  }
  return parts.join("\n");
}

function furnitureLayer(): string {
  const parts: string[] = [];
  for (const p of signPosts) parts.push(`<circle cx="${f(p.x)}" cy="${f(-p.y)}" r="${f(Math.max(p.radius, 0.1))}" fill="#333"/>`);
  for (const s of signs) {
    const face = { x: s.at.x, y: s.at.y, heading: s.faces };
    parts.push(arrow(face, 1.2, "#ff2d2d", 0.1));
    parts.push(`<circle cx="${f(s.at.x)}" cy="${f(-s.at.y)}" r="0.3" fill="#fff" stroke="#d00" stroke-width="0.08"/>`);
    parts.push(`<text x="${f(s.at.x + 0.35)}" y="${f(-s.at.y - 0.3)}" font-size="0.55" fill="#fff" font-family="sans-serif">${s.id}${s.label ? ` ${s.label}` : ""}</text>`);
  }
  for (const [way, l] of Object.entries(trafficLights)) {
    parts.push(`<rect x="${f(l.at.x - 0.35)}" y="${f(-l.at.y - 0.35)}" width="0.7" height="0.7" fill="#0a0" stroke="#000" stroke-width="0.08"/>`);
    parts.push(`<text x="${f(l.at.x + 0.5)}" y="${f(-l.at.y + 0.5)}" font-size="0.7" fill="#cfc" font-family="sans-serif">${way}</text>`);
  }
  return parts.join("\n");
}

function renderCourse(view: Bounds, ground: string, overlay: boolean): string {
  const pieces = overlay ? route.map(pieceLayer).join("\n") : "";
  const spawns = overlay ? exerciseOrder.map((id) => arrow(spawnPose(id), 2.5, "#111", 0.22)).join("\n") : "";
  const w = view.x1 - view.x0;
  const h = view.y1 - view.y0;
  const px = 1600;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${f(view.x0)} ${f(-view.y1)} ${f(w)} ${f(h)}" width="${px}" height="${Math.round((px * h) / w)}">
<rect x="${f(view.x0)}" y="${f(-view.y1)}" width="${f(w)}" height="${f(h)}" fill="#7c9a57"/>
${ground}
${pieces}
${spawns}
${furnitureLayer()}
</svg>`;
}

function main(): void {
  mkdirSync(outDir, { recursive: true });
  const ground = groundLayer();
  const all = { x0: -72, y0: -50, x1: 70, y1: 51 };
  writeFileSync(join(outDir, "course.svg"), renderCourse(all, ground, true));
  writeFileSync(join(outDir, "ground.svg"), renderCourse(all, ground, false));
  for (const id of exerciseOrder) {
    const piece = route.find((p) => p.exercise === id)!;
    const corners = [...piece.areas, ...(piece.zone ? [piece.zone] : [])].flatMap((a) => areaCorners(a).map((q) => toWorld(piece.origin, q)));
    const z = pointsBounds(corners);
    const pad = 8;
    writeFileSync(join(outDir, `${id}.svg`), renderCourse({ x0: z.x0 - pad, y0: z.y0 - pad, x1: z.x1 + pad, y1: z.y1 + pad }, ground, true));
  }
}

main();
