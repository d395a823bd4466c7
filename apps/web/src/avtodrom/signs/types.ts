/** Drawings by catalogue number; `label` is the text printed on number signs. */
export type Catalogue = Readonly<Record<string, (label?: string) => string>>;
