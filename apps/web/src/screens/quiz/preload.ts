/**
 * Loads pictures one after another in the background so that moving on shows
 * them at once. Returns the cancel function: the rest of the queue is dropped.
 */
export function preloadPictures(addresses: readonly string[]): () => void {
  let cancelled = false;
  let pending: HTMLImageElement | null = null;
  const loadFrom = (index: number) => {
    if (cancelled || index >= addresses.length) return;
    const image = new Image();
    pending = image;
    image.onload = image.onerror = () => loadFrom(index + 1);
    image.src = addresses[index]!;
  };
  loadFrom(0);
  return () => {
    cancelled = true;
    if (pending) pending.onload = pending.onerror = null;
  };
}
