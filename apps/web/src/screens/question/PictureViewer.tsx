import { X } from "lucide-react";
import { useEffect, useRef, useState, type PointerEvent } from "react";
import { createPortal } from "react-dom";
import { useTexts } from "../../lib/i18n";
import { isTap, originIn, VIEWER_ZOOM, type Origin } from "./picture";
import "./picture-viewer.css";

export interface PictureViewerProps {
  address: string;
  onClose: () => void;
}

/**
 * The picture's box before its zoom transform. The viewer covers the viewport from its
 * top-left corner, so offsets within it are viewport coordinates; the transformed rect
 * would make the origin lag behind the pointer while zoomed.
 */
function layoutBox(img: HTMLElement) {
  return { left: img.offsetLeft, top: img.offsetTop, width: img.offsetWidth, height: img.offsetHeight };
}

interface Press {
  x: number;
  y: number;
  pointerId: number;
}

/** The full-screen picture: swallows every key while open, tap toggles zoom about the tapped point. */
export function PictureViewer({ address, onClose }: PictureViewerProps) {
  const { t } = useTexts();
  const [zoom, setZoom] = useState<Origin | null>(null);
  const press = useRef<Press | null>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    // Capture phase on the window runs before every other key listener of the page.
    const swallow = (event: KeyboardEvent) => {
      event.stopImmediatePropagation();
      if (event.key === "Escape") {
        event.preventDefault();
        closeRef.current();
      }
    };
    window.addEventListener("keydown", swallow, true);
    const overflow = document.body.style.overflow;
    document.body.style.overflow = "hidden";
    return () => {
      window.removeEventListener("keydown", swallow, true);
      document.body.style.overflow = overflow;
      // The picture button that opened the viewer must not keep focus (Enter would reopen it).
      if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
    };
  }, []);

  const onPointerDown = (event: PointerEvent<HTMLImageElement>) => {
    event.currentTarget.setPointerCapture?.(event.pointerId);
    press.current = { x: event.clientX, y: event.clientY, pointerId: event.pointerId };
  };
  const onPointerMove = (event: PointerEvent<HTMLImageElement>) => {
    const dragging = press.current?.pointerId === event.pointerId;
    if (zoom && (event.pointerType === "mouse" || dragging)) {
      setZoom(originIn(layoutBox(event.currentTarget), event.clientX, event.clientY));
    }
  };
  const onPointerUp = (event: PointerEvent<HTMLImageElement>) => {
    const start = press.current;
    press.current = null;
    if (!start || start.pointerId !== event.pointerId || !isTap(start, { x: event.clientX, y: event.clientY })) return;
    const box = layoutBox(event.currentTarget);
    setZoom((current) => (current ? null : originIn(box, start.x, start.y)));
  };

  return createPortal(
    <div className="picture-viewer" role="dialog" aria-modal="true" onClick={onClose}>
      <img
        className={`picture-viewer__img${zoom ? " picture-viewer__img--zoomed" : ""}`}
        src={address}
        alt=""
        draggable={false}
        onDragStart={(event) => event.preventDefault()}
        onClick={(event) => event.stopPropagation()}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerCancel={() => (press.current = null)}
        style={zoom ? { transform: `scale(${VIEWER_ZOOM})`, transformOrigin: `${zoom.x}% ${zoom.y}%` } : undefined}
      />
      <button type="button" className="picture-viewer__close" aria-label={t("common.close")} title={t("common.close")} onClick={onClose}>
        <X size={22} aria-hidden />
      </button>
    </div>,
    document.body,
  );
}
