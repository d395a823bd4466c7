/** Minutes, a colon and two-digit seconds after rounding to whole seconds: 119.6 → "2:00", 7 → "0:07". */
export function formatDuration(seconds: number): string {
  const whole = Math.max(0, Math.round(seconds));
  const minutes = Math.floor(whole / 60);
  return `${minutes}:${String(whole % 60).padStart(2, "0")}`;
}
