/** A request path under /api/ with every segment percent-encoded, so a value can never add or climb segments. */
export function apiPath(...segments: string[]): string {
  // Dots are encoded too: a bare "." or ".." segment must stay a value, not a step.
  return `/api/${segments.map((s) => encodeURIComponent(s).replace(/\./g, "%2E")).join("/")}`;
}
