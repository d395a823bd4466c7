/**
 * Pages that take the whole window: the quiz, the five-minute review, and a
 * sheet's classroom screen and poster. Everywhere else the app frame shows
 * its navigation rail from 768 px.
 */
export function isImmersivePath(pathname: string): boolean {
  return pathname.startsWith("/quiz/") || pathname === "/sheets/five" || /^\/sheets\/[^/]+\/(screen|poster)\/?$/.test(pathname);
}
