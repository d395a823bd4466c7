import { Timer } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { formatDuration } from "../../lib/duration";
import { useTexts } from "../../lib/i18n";
import { COUNTDOWN_WARNING_SECONDS, remainingSeconds } from "./quiz-logic";

export interface CountdownChipProps {
  /** Clock reading (ms) at which time is up. */
  deadline: number;
  onTimeUp: () => void;
}

/** Time left in a timed session, refreshed every second; finishes the session at zero. */
export function CountdownChip({ deadline, onTimeUp }: CountdownChipProps) {
  const { t } = useTexts();
  const [left, setLeft] = useState(() => remainingSeconds(deadline, Date.now()));
  const timeUp = useRef(onTimeUp);
  timeUp.current = onTimeUp;

  useEffect(() => {
    const tick = () => {
      const seconds = remainingSeconds(deadline, Date.now());
      setLeft(seconds);
      if (seconds === 0) timeUp.current();
    };
    const timer = setInterval(tick, 1000);
    return () => clearInterval(timer);
  }, [deadline]);

  return (
    <span
      className={`countdown${left < COUNTDOWN_WARNING_SECONDS ? " countdown--danger" : ""}`}
      role="timer"
      aria-label={t("quiz.timeLeft")}
    >
      <Timer size={16} aria-hidden />
      {formatDuration(left)}
    </span>
  );
}
