import { defaultUser } from "../../offline/store";

/** The learner's first name for greetings; a blank or missing one reads as the default name. */
export function displayName(firstName: unknown): string {
  const name = typeof firstName === "string" ? firstName.trim() : "";
  return name || defaultUser().firstName;
}
