// Uzbek Latin → Uzbek Cyrillic. The letters map one to one except for a few
// digraphs (oʻ gʻ sh ch ya yo yu ye), the tutuq belgisi, e/э by position, and
// Russian loanwords, whose Cyrillic spelling (ь, ц, ъ) the Latin script does
// not record: those come from a few rules and a small lexicon of stems.
//
// CLI: `npx tsx scripts/translit.ts < latin.txt` prints the lines in uz-Cyrl.
import { pathToFileURL } from "node:url";

// Every character Latin Uzbek texts use for the oʻ/gʻ mark and for the tutuq.
const APOSTROPHE = "[ʻʼ'‘’`]";
const OKINA = "ʻ"; // U+02BB, the official mark of oʻ and gʻ
const TUTUQ = "ʼ"; // U+02BC, the official tutuq belgisi

// A word: Latin letters and the apostrophes that stand between letters, or
// after g (tog‘) or after o when it is the unambiguous U+02BB. Other
// apostrophes are quotes and stay as they are.
const WORD = new RegExp(`[A-Za-z](?:[A-Za-z]|${APOSTROPHE}(?=[A-Za-z])|(?<=[Gg])${APOSTROPHE}|(?<=[Oo])ʻ)*`, "g");

const LETTERS: Record<string, string> = {
  a: "а", b: "б", c: "ц", d: "д", f: "ф", g: "г", h: "ҳ", i: "и", j: "ж",
  k: "к", l: "л", m: "м", n: "н", o: "о", p: "п", q: "қ", r: "р", s: "с",
  t: "т", u: "у", v: "в", w: "в", x: "х", z: "з",
};

const VOWELS = new Set(["a", "e", "i", "o", "u"]);

// Loanword stems whose Cyrillic spelling no rule can recover. A stem matches
// at the start of a word; a final ь is written only when no suffix follows
// (автомобиль, автомобилга), as in "7 февралдаги".
const LEXICON: ReadonlyArray<readonly [string, string]> = (
  [
    ["akkumulyator", "аккумулятор"],
    ["alkogol", "алкоголь"],
    ["aprel", "апрель"],
    ["asfalt", "асфальт"],
    ["avtomobil", "автомобиль"],
    ["avtomagistral", "автомагистраль"],
    ["baryer", "барьер"],
    ["batalyon", "батальон"],
    ["budjet", "бюджет"],
    ["dekabr", "декабрь"],
    ["detal", "деталь"],
    ["distansiya", "дистанция"],
    ["dizel", "дизель"],
    ["dvigatel", "двигатель"],
    ["fevral", "февраль"],
    ["instansiya", "инстанция"],
    ["iyul", "июль"],
    ["iyun", "июнь"],
    ["kompyuter", "компьютер"],
    ["kontrol", "контроль"],
    ["kuryer", "курьер"],
    ["kvitansiya", "квитанция"],
    ["litsenziya", "лицензия"],
    ["magistral", "магистраль"],
    ["medal", "медаль"],
    ["model", "модель"],
    ["mototsikl", "мотоцикл"],
    ["noyabr", "ноябрь"],
    ["oktabr", "октябрь"],
    ["parallel", "параллель"],
    ["patrul", "патруль"],
    ["pavilyon", "павильон"],
    ["pedal", "педаль"],
    ["premyera", "премьера"],
    ["puls", "пульс"],
    ["pritsep", "прицеп"],
    ["rayon", "район"],
    ["relyef", "рельеф"],
    ["retsept", "рецепт"],
    ["rels", "рельс"],
    ["rul", "руль"],
    ["sement", "цемент"],
    ["sentabr", "сентябрь"],
    ["sentr", "центр"],
    ["silindr", "цилиндр"],
    ["stajor", "стажёр"],
    ["stansiya", "станция"],
    ["tonnel", "тоннель"],
    ["tunnel", "туннель"],
    ["yanvar", "январь"],
  ] as const
)
  .slice()
  .sort((a, b) => b[0].length - a[0].length);

type Kind = "start" | "vowel" | "consonant" | "sign";

function kindOf(latin: string): Kind {
  if (latin === TUTUQ) return "sign";
  return VOWELS.has(latin) ? "vowel" : "consonant";
}

// One Cyrillic unit and the Latin it consumed.
type Unit = { cyr: string; take: number; kind: Kind };

function unitAt(w: string, i: number, prev: Kind): Unit {
  const c = w[i]!;
  const next = w[i + 1] ?? "";
  const rest = w.slice(i);
  if (next === OKINA && c === "o") return { cyr: "ў", take: 2, kind: "vowel" };
  if (next === OKINA && c === "g") return { cyr: "ғ", take: 2, kind: "consonant" };
  if (c === OKINA || c === TUTUQ) {
    // Isʼhoq, asʼhob: the tutuq only keeps s and h apart.
    const separatesSH = w[i - 1] === "s" && next === "h";
    return { cyr: separatesSH ? "" : "ъ", take: 1, kind: "sign" };
  }
  if (c === "s" && next === "h") return { cyr: "ш", take: 2, kind: "consonant" };
  if (c === "c" && next === "h") return { cyr: "ч", take: 2, kind: "consonant" };
  if (c === "t" && next === "s" && (prev === "start" || /^ts(iya|ion|ial|iyent)/.test(rest))) {
    return { cyr: "ц", take: 2, kind: "consonant" };
  }
  // konstruksiya → конструкция, differensial → дифференциал: after a
  // consonant Latin writes ц as s.
  if (c === "s" && ((w[i - 1] === "k" && /^s(iya|ion)/.test(rest)) || (w[i - 1] === "n" && rest.startsWith("sial")))) {
    return { cyr: "ц", take: 1, kind: "consonant" };
  }
  if (c === "y") {
    const yoOkina = next === "o" && w[i + 2] === OKINA;
    if (next === "a") return { cyr: "я", take: 2, kind: "vowel" };
    if (next === "u") return { cyr: "ю", take: 2, kind: "vowel" };
    if (next === "o" && !yoOkina) return { cyr: "ё", take: 2, kind: "vowel" };
    // obyekt → объект: after a consonant ye stands for the Russian ъе.
    if (next === "e") return { cyr: prev === "consonant" ? "ъе" : "е", take: 2, kind: "vowel" };
    return { cyr: "й", take: 1, kind: "consonant" };
  }
  if (c === "e") return { cyr: prev === "start" || prev === "vowel" ? "э" : "е", take: 1, kind: "vowel" };
  return { cyr: LETTERS[c] ?? c, take: 1, kind: kindOf(c) };
}

function capitalise(s: string): string {
  return s.charAt(0).toUpperCase() + s.slice(1);
}

function wordToCyrillic(source: string): string {
  // Apostrophes after o and g are the oʻ/gʻ mark, all others the tutuq.
  const marked = source.replace(new RegExp(APOSTROPHE, "g"), (_, at: number) =>
    /[GgOo]/.test(source[at - 1] ?? "") ? OKINA : TUTUQ,
  );
  const w = marked.toLowerCase();
  const allUpper = /[A-Z].*[A-Z]/.test(source) && !/[a-z]/.test(source);
  const isUpper = (at: number) => /[A-Z]/.test(marked[at] ?? "");
  let out = "";
  let i = 0;
  let prev: Kind = "start";
  const stem = LEXICON.find(([latin]) => w.startsWith(latin));
  if (stem) {
    const [latin, cyr] = stem;
    const written = latin.length < w.length && cyr.endsWith("ь") ? cyr.slice(0, -1) : cyr;
    out = isUpper(0) ? capitalise(written) : written;
    i = latin.length;
    prev = kindOf(latin.at(-1)!);
  }
  while (i < w.length) {
    const unit = unitAt(w, i, prev);
    out += isUpper(i) ? capitalise(unit.cyr) : unit.cyr;
    i += unit.take;
    prev = unit.kind;
  }
  return allUpper ? out.toUpperCase() : out;
}

// Driving-licence categories (B, CE, …) and the letters that name the cars
// and the tram of a diagram (A, B, T) are written in Latin in every script,
// as the pictures show them.
const LATIN_LABEL = /^(?:[ABCDT]|[BCD]E)$/;

export function toCyrillic(latn: string): string {
  return latn.replace(WORD, (word) => (LATIN_LABEL.test(word) ? word : wordToCyrillic(word)));
}

/**
 * The official spelling of a Latin text: the oʻ/gʻ mark as U+02BB and the
 * tutuq as U+02BC, whichever apostrophe the text was typed with. Quotes stay.
 */
export function toOfficialLatin(latn: string): string {
  return latn.replace(WORD, (word) =>
    word.replace(new RegExp(APOSTROPHE, "g"), (_, at: number) => (/[GgOo]/.test(word[at - 1] ?? "") ? OKINA : TUTUQ)),
  );
}

const invokedDirectly = process.argv[1] !== undefined && import.meta.url === pathToFileURL(process.argv[1]).href;
if (invokedDirectly) {
  const chunks: Buffer[] = [];
  for await (const chunk of process.stdin) chunks.push(chunk as Buffer);
  process.stdout.write(toCyrillic(Buffer.concat(chunks).toString("utf8")));
}
