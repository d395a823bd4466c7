import "./spinner.css";

export interface SpinnerProps {
  size?: number;
  label?: string;
  /** Centred in a padded block, as a page's loading state; otherwise just the ring. */
  centred?: boolean;
}

/** An accent ring turning while something loads. */
export function Spinner({ size = 36, label, centred = true }: SpinnerProps) {
  const ring = <span className="spinner__ring" style={{ width: size, height: size }} aria-hidden />;
  return centred ? (
    <div className="spinner" role="status" aria-label={label}>
      {ring}
    </div>
  ) : (
    ring
  );
}
