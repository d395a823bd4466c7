import { displayName } from "./display-name";
import "./avatar.css";

/** A circle with the first letter of the learner's first name. */
export function Avatar({ firstName, size = "3rem" }: { firstName: string | null | undefined; size?: string }) {
  const initial = Array.from(displayName(firstName))[0]?.toLocaleUpperCase() ?? "";
  return (
    <span className="avatar" style={{ width: size, height: size, fontSize: `calc(${size} * 0.42)` }} aria-hidden>
      {initial}
    </span>
  );
}
