import { DEFAULT_LOCALE, LOCALE_CODES, type LocaleCode, type LocalizedText } from "../../offline/types";

/** True only for the three interface codes; anything else (`__proto__`, numbers, objects) is not a locale. */
export function isLocaleCode(value: unknown): value is LocaleCode {
  return typeof value === "string" && (LOCALE_CODES as readonly string[]).includes(value);
}

/** A stored or requested locale, with every unknown value read as the default. */
export function toLocaleCode(value: unknown): LocaleCode {
  return isLocaleCode(value) ? value : DEFAULT_LOCALE;
}

function ownText(text: object, code: LocaleCode): string | undefined {
  if (!Object.hasOwn(text, code)) return undefined;
  const value: unknown = (text as Record<string, unknown>)[code];
  return typeof value === "string" ? value : undefined;
}

/**
 * The display string of a Localized text: the value for `locale` when it is one of
 * the three codes and holds an own string (an empty string counts), else the
 * `uz-Latn` value, else an empty string.
 */
export function resolveLocalized(text: LocalizedText | null | undefined, locale: unknown): string {
  if (text === null || typeof text !== "object") return "";
  return (isLocaleCode(locale) ? ownText(text, locale) : undefined) ?? ownText(text, DEFAULT_LOCALE) ?? "";
}

/** The language the recorded speech uses for an interface language. */
export function spokenLanguage(locale: unknown): "uz" | "ru" {
  return toLocaleCode(locale) === "ru" ? "ru" : "uz";
}
