// Road-sign drawings by national catalogue number: the one source of the
// sign pictures of the drive screen, the 3D course and the question bank.
// Pure string building, so it runs in Node as well as on the page.
import { boardSign } from "./frames.ts";
import { informationSigns } from "./information.ts";
import { mandatorySigns } from "./mandatory.ts";
import { plateSigns } from "./plates.ts";
import { prioritySigns } from "./priority.ts";
import { prohibitorySigns } from "./prohibitory.ts";
import { serviceSigns } from "./service.ts";
import { EMPTY_DRAWING } from "./svg.ts";
import type { Catalogue } from "./types.ts";
import { warningSigns } from "./warning.ts";

const catalogue: Catalogue = {
  ...warningSigns,
  ...prioritySigns,
  ...prohibitorySigns,
  ...mandatorySigns,
  ...informationSigns,
  ...serviceSigns,
  ...plateSigns,
  start: () => boardSign("START"),
  finish: () => boardSign("FINISH"),
};

/** Every id that has a drawing, in catalogue order. */
export const signIds: readonly string[] = Object.keys(catalogue);

export function hasSign(id: string): boolean {
  return Object.hasOwn(catalogue, id);
}

/**
 * The drawing of a sign as SVG text; `label` is the figure of number signs
 * (speed limits and the like), which otherwise show a typical value.
 * An id without a drawing gives the empty drawing.
 */
export function signSvg(id: string, label?: string): string {
  const draw = hasSign(id) ? catalogue[id] : undefined;
  return draw ? draw(label === undefined || label === "" ? undefined : label) : EMPTY_DRAWING;
}

export { EMPTY_DRAWING };

const PREFIX = "data:image/svg+xml;charset=utf-8,";
const pictures = new Map<string, string>();

/** The sign's drawing as a percent-encoded data address, made once per id and label. */
export function signPicture(id: string, label?: string): string {
  const key = `${id}\u0000${label ?? ""}`;
  let picture = pictures.get(key);
  if (picture === undefined) {
    picture = PREFIX + encodeURIComponent(signSvg(id, label));
    pictures.set(key, picture);
  }
  return picture;
}
