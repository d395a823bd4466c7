// Reads the bank source folder (topics.yaml, tickets/*.yaml, signs.yaml,
// pictures/*) into memory. Nothing is interpreted here; paths are kept in the
// form violations report them.
import { readdir, readFile } from "node:fs/promises";
import { join, relative } from "node:path";

export type SourceText = { path: string; text: string };
export type SourcePicture = { name: string; path: string; bytes: Uint8Array };

export type BankSource = {
  /** Display path of the source folder (content/bank). */
  root: string;
  topics: SourceText | null;
  tickets: SourceText[];
  signs: SourceText | null;
  pictures: SourcePicture[];
};

async function fileNames(dir: string): Promise<string[]> {
  try {
    const entries = await readdir(dir, { withFileTypes: true });
    return entries.filter((e) => e.isFile()).map((e) => e.name).sort();
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code === "ENOENT") return [];
    throw error;
  }
}

/**
 * The source under `dir`, or null when it holds no bank source at all (no
 * topics, tickets, signs or pictures). `displayRoot` is what paths in
 * violations are relative to (the repository root).
 */
export async function readBankSource(dir: string, displayRoot: string): Promise<BankSource | null> {
  const show = (file: string) => relative(displayRoot, file).split("\\").join("/");
  const text = async (file: string): Promise<SourceText> => ({ path: show(file), text: await readFile(file, "utf8") });
  const top = await fileNames(dir);
  const ticketDir = join(dir, "tickets");
  const pictureDir = join(dir, "pictures");
  const ticketNames = (await fileNames(ticketDir)).filter((n) => /\.ya?ml$/.test(n));
  const pictureNames = await fileNames(pictureDir);
  const source: BankSource = {
    root: show(dir),
    topics: top.includes("topics.yaml") ? await text(join(dir, "topics.yaml")) : null,
    tickets: await Promise.all(ticketNames.map((n) => text(join(ticketDir, n)))),
    signs: top.includes("signs.yaml") ? await text(join(dir, "signs.yaml")) : null,
    pictures: await Promise.all(
      pictureNames.map(async (name) => {
        const file = join(pictureDir, name);
        return { name, path: show(file), bytes: new Uint8Array(await readFile(file)) };
      }),
    ),
  };
  const empty = !source.topics && !source.signs && source.tickets.length === 0 && source.pictures.length === 0;
  return empty ? null : source;
}
