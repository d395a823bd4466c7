import { LOCALE_CODES, type LocaleCode } from "../../offline/types";

/** A dictionary file's tree: groups of nested keys ending in texts. */
export interface TextTree {
  readonly [key: string]: string | TextTree;
}

export type Dictionaries = Record<LocaleCode, TextTree>;

/**
 * Merges the dictionary files of every screen group. Files are named
 * `<folder>/i18n/<locale>.ts`; each default-exports the groups it owns at its
 * top level. Two files claiming the same group are a build mistake, not a merge.
 */
export function mergeDictionaries(files: Record<string, TextTree>): Dictionaries {
  const merged = Object.fromEntries(LOCALE_CODES.map((code) => [code, {} as Record<string, string | TextTree>])) as Record<
    LocaleCode,
    Record<string, string | TextTree>
  >;
  const owners = new Map<string, string>();
  for (const [path, tree] of Object.entries(files)) {
    const code = /\/([^/]+)\.ts$/.exec(path)?.[1];
    if (!code || !(LOCALE_CODES as readonly string[]).includes(code)) throw new Error(`i18n: ${path} is not named after a locale`);
    for (const [group, texts] of Object.entries(tree)) {
      const owner = owners.get(`${code}:${group}`);
      if (owner) throw new Error(`i18n: group "${group}" is defined by both ${owner} and ${path}`);
      owners.set(`${code}:${group}`, path);
      merged[code as LocaleCode][group] = texts;
    }
  }
  return merged;
}

const files = import.meta.glob<TextTree>("../../**/i18n/{uz-Latn,uz-Cyrl,ru}.ts", { eager: true, import: "default" });

/** Every dictionary of the page, one tree per interface language. */
export const DICTIONARIES: Dictionaries = mergeDictionaries(files);
