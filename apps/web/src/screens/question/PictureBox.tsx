import { useState, type PointerEvent } from "react";
import { useTexts } from "../../lib/i18n";
import { PictureViewer } from "./PictureViewer";
import { canMagnify, HOVER_ZOOM, originIn, pictureKind, type Origin } from "./picture";
import "./picture-box.css";

export interface PictureBoxProps {
  address: string;
  /** Load only when scrolled near (the results review). */
  lazy?: boolean;
}

/** The question's picture: fades in once loaded, magnifies under a mouse and opens the viewer. */
export function PictureBox({ address, lazy = false }: PictureBoxProps) {
  // A new address is a new box, so the fade runs again.
  return <PictureBoxFor key={address} address={address} lazy={lazy} />;
}

function PictureBoxFor({ address, lazy }: Required<PictureBoxProps>) {
  const { t } = useTexts();
  // A failed picture counts as loaded, but its broken-image glyph stays hidden: the box shows empty.
  const [status, setStatus] = useState<"loading" | "loaded" | "failed">("loading");
  const [magnifier, setMagnifier] = useState<Origin | null>(null);
  const [viewerOpen, setViewerOpen] = useState(false);

  const hover = (event: PointerEvent<HTMLButtonElement>) => {
    if (event.pointerType !== "mouse" || !canMagnify()) return;
    setMagnifier(originIn(event.currentTarget.getBoundingClientRect(), event.clientX, event.clientY));
  };

  return (
    <>
      <button
        type="button"
        className={`picture-box picture-box--${pictureKind(address)}`}
        aria-label={t("quiz.enlargePicture")}
        onPointerMove={hover}
        onPointerLeave={() => setMagnifier(null)}
        onClick={() => {
          setMagnifier(null);
          setViewerOpen(true);
        }}
      >
        <img
          className={`picture-box__img${status === "loading" ? "" : ` picture-box__img--${status}`}`}
          src={address}
          alt=""
          draggable={false}
          loading={lazy ? "lazy" : "eager"}
          decoding="async"
          onLoad={() => setStatus("loaded")}
          onError={() => setStatus("failed")}
          style={
            magnifier
              ? { transform: `scale(${HOVER_ZOOM})`, transformOrigin: `${magnifier.x}% ${magnifier.y}%` }
              : undefined
          }
        />
      </button>
      {viewerOpen && <PictureViewer address={address} onClose={() => setViewerOpen(false)} />}
    </>
  );
}
