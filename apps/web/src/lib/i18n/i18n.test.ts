import { describe, expect, it } from "vitest";
import { LOCALE_CODES, type LocaleCode, type LocalizedText } from "../../offline/types";
import { DICTIONARIES, mergeDictionaries, type Dictionaries, type TextTree } from "./dictionaries";
import { resolveLocalized, spokenLanguage, toLocaleCode } from "./locale";
import { applyLocale, createTranslator } from "./translator";

const PLURAL_SUFFIXES: Record<LocaleCode, string[]> = {
  "uz-Latn": ["one", "other"],
  "uz-Cyrl": ["one", "other"],
  ru: ["few", "many", "one", "other"],
};

/** Every leaf key, with plural forms folded into their base key and the set of suffixes seen. */
function keyShape(tree: TextTree, prefix = "", into = new Map<string, string[]>()): Map<string, string[]> {
  for (const [key, value] of Object.entries(tree)) {
    if (typeof value !== "string") {
      keyShape(value, `${prefix}${key}.`, into);
      continue;
    }
    const plural = /^(.*)_(one|few|many|other)$/.exec(key);
    const base = `${prefix}${plural ? plural[1] : key}`;
    into.set(base, [...(into.get(base) ?? []), ...(plural ? [plural[2]!] : [])].sort());
  }
  return into;
}

describe("dictionaries", () => {
  it("have the same keys in all three languages, with each language's plural forms", () => {
    const shapes = LOCALE_CODES.map((code) => keyShape(DICTIONARIES[code]));
    const reference = [...shapes[0]!.keys()].sort();
    expect(reference.length).toBeGreaterThan(40);
    LOCALE_CODES.forEach((code, i) => {
      expect([...shapes[i]!.keys()].sort(), code).toEqual(reference);
      for (const [key, suffixes] of shapes[i]!) {
        if (suffixes.length) expect(suffixes, `${code} ${key}`).toEqual(PLURAL_SUFFIXES[code]);
      }
    });
  });

  it("hold no empty text", () => {
    for (const code of LOCALE_CODES) {
      const empty = [...keyShape(DICTIONARIES[code]).keys()].filter((key) => {
        const value = key.split(".").reduce<unknown>((node, part) => (node as TextTree | undefined)?.[part], DICTIONARIES[code]);
        return value === "";
      });
      expect(empty, code).toEqual([]);
    }
  });

  it("refuse two files defining the same group", () => {
    expect(() =>
      mergeDictionaries({ "../a/i18n/ru.ts": { home: { x: "1" } }, "../b/i18n/ru.ts": { home: { y: "2" } } }),
    ).toThrow(/group "home"/);
  });
});

const sample: Dictionaries = {
  "uz-Latn": {
    g: {
      worst: { x_one: "{{count}} ta mavzu (bir)", x_other: "{{count}} ta mavzu" },
      only: "{{count}} ta savol",
      onlyLatn: "faqat lotin",
      raw: "<b>{{name}}</b> & {{name}}",
    },
  },
  "uz-Cyrl": { g: { worst: { x_one: "бир {{count}}", x_other: "кўп {{count}}" }, only: "{{count}} та савол", raw: "{{name}}" } },
  ru: {
    g: {
      worst: { x_one: "one {{count}}", x_few: "few {{count}}", x_many: "many {{count}}", x_other: "other {{count}}" },
      only: "Вопросов: {{count}}",
      raw: "{{name}}",
    },
  },
};

describe("translator", () => {
  const t = createTranslator(sample);

  it.each([
    ["ru", 1, "one 1"],
    ["ru", 3, "few 3"],
    ["ru", 5, "many 5"],
    ["ru", 11, "many 11"],
    ["ru", 21, "one 21"],
    ["ru", 22, "few 22"],
    ["ru", 1.5, "other 1.5"],
    ["uz-Latn", 1, "1 ta mavzu (bir)"],
    ["uz-Latn", 2, "2 ta mavzu"],
    ["uz-Latn", 21, "21 ta mavzu"],
    ["uz-Cyrl", 1, "бир 1"],
    ["uz-Cyrl", 5, "кўп 5"],
  ] as const)("%s picks the plural form for %s", (code, count, text) => {
    applyLocale(t, code);
    expect(t.t("g.worst.x", { count })).toBe(text);
  });

  it.each([
    ["a key without plural forms is used as it is with a count", "ru", "g.only", { count: 12 }, "Вопросов: 12"],
    ["a key missing in the current language comes from uz-Latn", "ru", "g.onlyLatn", undefined, "faqat lotin"],
    ["a key missing everywhere shows itself", "uz-Cyrl", "g.nowhere", undefined, "g.nowhere"],
    ["an inherited name is not a text", "ru", "g.constructor", undefined, "g.constructor"],
    ["a group is not a text", "ru", "g.worst", undefined, "g.worst"],
    ["placeholders are inserted without escaping", "uz-Latn", "g.raw", { name: "<i>" }, "<b><i></b> & <i>"],
  ] as const)("%s", (_, code, key, values, text) => {
    applyLocale(t, code);
    expect(t.t(key, values)).toBe(text);
  });

  it.each([["__proto__"], ["uz"], ["RU"], [5], [{}], [null], [undefined]])("reads the locale %j as uz-Latn", (locale) => {
    applyLocale(t, "ru");
    expect(applyLocale(t, locale)).toBe("uz-Latn");
    expect(t.language).toBe("uz-Latn");
    expect(t.t("g.only", { count: 3 })).toBe("3 ta savol");
  });
});

describe("resolveLocalized", () => {
  const full: LocalizedText = { "uz-Latn": "Lotin", "uz-Cyrl": "Кирилл", ru: "Русский" };
  const inherited = Object.assign(Object.create({ ru: "prototype" }) as LocalizedText, { "uz-Latn": "Lotin" });

  it.each([
    ["the current language's value", full, "ru", "Русский"],
    ["uz-Latn when the value is absent", { "uz-Latn": "Lotin", "uz-Cyrl": "Кирилл" }, "ru", "Lotin"],
    ["uz-Latn when the value is null", { "uz-Latn": "Lotin", "uz-Cyrl": null, ru: "Русский" }, "uz-Cyrl", "Lotin"],
    ["an empty string as present", { "uz-Latn": "Lotin", "uz-Cyrl": "", ru: "" }, "ru", ""],
    ["uz-Latn for a value that is not a string", { "uz-Latn": "Lotin", ru: 7 }, "ru", "Lotin"],
    ["uz-Latn for an inherited value", inherited, "ru", "Lotin"],
    ["uz-Latn for the locale __proto__", full, "__proto__", "Lotin"],
    ["uz-Latn for a numeric locale", full, 3, "Lotin"],
    ["uz-Latn for an object locale", full, { ru: true }, "Lotin"],
    ["nothing for a missing text", null, "ru", ""],
  ])("takes %s", (_, text, locale, expected) => {
    expect(resolveLocalized(text as LocalizedText, locale)).toBe(expected);
  });

  it("keeps the three codes and nothing else", () => {
    expect(LOCALE_CODES.map(toLocaleCode)).toEqual([...LOCALE_CODES]);
    expect(["toString", "uz-latn", "", 0].map(toLocaleCode)).toEqual(["uz-Latn", "uz-Latn", "uz-Latn", "uz-Latn"]);
  });

  it("speaks Russian for ru and Uzbek for both Uzbek scripts and anything else", () => {
    expect(["uz-Latn", "uz-Cyrl", "ru", "__proto__"].map(spokenLanguage)).toEqual(["uz", "uz", "ru", "uz"]);
  });
});
