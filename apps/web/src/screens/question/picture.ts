// Rules of the question picture shared by the picture box and the viewer.

/** Photographs are WebP; everything else (sign drawings, diagrams) is a drawing. */
export function pictureKind(address: string): "photo" | "drawing" {
  return /\.webp(?:[?#].*)?$/i.test(address) ? "photo" : "drawing";
}

/** A press that ends within this many pixels of its start is a tap. */
export const TAP_SLOP_PX = 8;
export const VIEWER_ZOOM = 2.5;
export const HOVER_ZOOM = 2;

export function isTap(start: { x: number; y: number }, end: { x: number; y: number }): boolean {
  return Math.hypot(end.x - start.x, end.y - start.y) <= TAP_SLOP_PX;
}

export interface Origin {
  x: number;
  y: number;
}

/** The pointer's place over a box, in percent across and down, clamped to 0–100. */
export function originIn(rect: { left: number; top: number; width: number; height: number }, clientX: number, clientY: number): Origin {
  const clamp = (v: number) => Math.min(100, Math.max(0, v));
  return {
    x: clamp(rect.width > 0 ? ((clientX - rect.left) / rect.width) * 100 : 50),
    y: clamp(rect.height > 0 ? ((clientY - rect.top) / rect.height) * 100 : 50),
  };
}

/** Whether this device hovers with a fine pointer, so the magnifier makes sense. */
export function canMagnify(): boolean {
  return typeof window !== "undefined" && window.matchMedia?.("(hover: hover) and (pointer: fine)").matches === true;
}
