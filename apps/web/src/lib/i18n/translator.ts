import i18next, { type i18n } from "i18next";
import { DEFAULT_LOCALE, LOCALE_CODES, type LocaleCode } from "../../offline/types";
import type { Dictionaries } from "./dictionaries";
import { toLocaleCode } from "./locale";

/**
 * A translation service over the given dictionaries: CLDR plurals (`_one`,
 * `_few`, `_many`, `_other`), `{{name}}` placeholders inserted as given,
 * fallback to `uz-Latn` and then to the key. Only the three codes are ever
 * made current; no bare `uz` is derived from them.
 */
export function createTranslator(dictionaries: Dictionaries): i18n {
  const instance = i18next.createInstance();
  void instance.init({
    lng: DEFAULT_LOCALE,
    fallbackLng: DEFAULT_LOCALE,
    supportedLngs: [...LOCALE_CODES],
    nonExplicitSupportedLngs: false,
    load: "currentOnly",
    initAsync: false,
    returnNull: false,
    returnObjects: false,
    // A group of texts is not a text: it shows as its key, like a missing one.
    returnedObjectHandler: (key) => key,
    interpolation: { escapeValue: false },
    resources: Object.fromEntries(LOCALE_CODES.map((code) => [code, { translation: dictionaries[code] }])),
  });
  return instance;
}

/** Makes `locale` current, reading anything that is not one of the three codes as `uz-Latn`. */
export function applyLocale(instance: i18n, locale: unknown): LocaleCode {
  const code = toLocaleCode(locale);
  if (instance.language !== code) void instance.changeLanguage(code);
  return code;
}
