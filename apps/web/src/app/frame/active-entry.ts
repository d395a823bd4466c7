/** An entry is active on its own path and, except for home, on every path below it. */
export function isActiveEntry(pathname: string, target: string): boolean {
  if (pathname === target) return true;
  return target !== "/" && pathname.startsWith(`${target}/`);
}
