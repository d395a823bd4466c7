import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { toCyrillic, toOfficialLatin } from "./translit.ts";

describe("toCyrillic", () => {
  it.each([
    // plain letters, q/x/h
    ["qoidalar", "қоидалар"],
    ["xavfsizlik", "хавфсизлик"],
    ["harakat", "ҳаракат"],
    // oʻ and gʻ with every apostrophe variant
    ["oʻng", "ўнг"],
    ["o‘ng", "ўнг"],
    ["o’ng", "ўнг"],
    ["o'ng", "ўнг"],
    ["o`ng", "ўнг"],
    ["togʻ", "тоғ"],
    ["bog'da", "боғда"],
    ["yoʻl", "йўл"],
    ["boʻyicha", "бўйича"],
    ["qoʻyish", "қўйиш"],
    // tutuq belgisi
    ["maʼno", "маъно"],
    ["san'at", "санъат"],
    ["eʼlon", "эълон"],
    ["meʼyor", "меъёр"],
    ["sheʼr", "шеър"],
    ["Isʼhoq", "Исҳоқ"],
    // sh, ch, ng
    ["shahar", "шаҳар"],
    ["choʻl", "чўл"],
    ["keng", "кенг"],
    // ya yo yu ye
    ["yangi", "янги"],
    ["yoz", "ёз"],
    ["yuk", "юк"],
    ["yer", "ер"],
    ["poyezd", "поезд"],
    ["dunyo", "дунё"],
    ["ayol", "аёл"],
    ["kelyapti", "келяпти"],
    ["obyekt", "объект"],
    ["qiyin", "қийин"],
    ["bayram", "байрам"],
    // e by position
    ["eng", "энг"],
    ["aeroport", "аэропорт"],
    ["tez", "тез"],
    // ts and ц
    ["ketsa", "кетса"],
    ["politsiya", "полиция"],
    ["ekspluatatsiya", "эксплуатация"],
    ["konstruksiya", "конструкция"],
    ["koeffitsiyent", "коэффициент"],
    ["tsement", "цемент"],
    ["mototsikl", "мотоцикл"],
    ["pritsep", "прицеп"],
    ["stansiyasi", "станцияси"],
    // soft sign in loanwords, kept only at the end of the stem
    ["avtomobil", "автомобиль"],
    ["avtomobillar", "автомобиллар"],
    ["dvigatel", "двигатель"],
    ["asfalt", "асфальт"],
    ["fevraldagi", "февралдаги"],
    ["oktabr", "октябрь"],
    ["kompyuter", "компьютер"],
    ["signal", "сигнал"],
    ["akkumulyator", "аккумулятор"],
    ["baryerdan", "барьердан"],
    ["patrul", "патруль"],
    ["avtopoyezd", "автопоезд"],
    ["avtoelektrik", "автоэлектрик"],
    ["ob'ekt", "объект"],
    ["signalizatsiyasi", "сигнализацияси"],
    ["differensial", "дифференциал"],
    ["sotsial", "социал"],
    ["pensiya", "пенсия"],
    ["retsept", "рецепт"],
    ["retsepti", "рецепти"],
    ["puls", "пульс"],
    ["pulsni", "пульсни"],
    ["tunnel", "туннель"],
    ["tunnelda", "туннелда"],
    // capitals
    ["Shahar", "Шаҳар"],
    ["SHAHAR", "ШАҲАР"],
    ["Choʻl", "Чўл"],
    ["Yoʻl", "Йўл"],
    ["YOʻL", "ЙЎЛ"],
    ["Yer", "Ер"],
    ["Eʼtibor", "Эътибор"],
    ["Avtomobil", "Автомобиль"],
    ["Oʻzbekiston", "Ўзбекистон"],
    ["Gʻildirak", "Ғилдирак"],
    ["YHQ", "ЙҲҚ"],
    ["YAIM", "ЯИМ"],
  ])("%s → %s", (latn, cyrl) => {
    expect(toCyrillic(latn)).toBe(cyrl);
  });

  it("keeps digits, punctuation, quotes and spaces", () => {
    expect(toCyrillic("3.24-belgi: «Tezlikni 40 km/soat gacha cheklash» (YHQ 5.1-band).")).toBe(
      "3.24-белги: «Тезликни 40 км/соат гача чеклаш» (ЙҲҚ 5.1-банд).",
    );
    expect(toCyrillic("\"Stop\" va 'Avto' — ha, yoʻq?")).toBe("\"Стоп\" ва 'Авто' — ҳа, йўқ?");
    expect(toCyrillic("‘Toʻxtash’ taqiqlangan")).toBe("‘Тўхташ’ тақиқланган");
  });

  it("keeps driving-licence categories and diagram labels in Latin letters", () => {
    expect(toCyrillic("«B» va «CE» toifalari, C1 toifasi; U holda A toifasi")).toBe("«B» ва «CE» тоифалари, C1 тоифаси; У ҳолда A тоифаси");
    expect(toCyrillic("T tramvay va B avtomobili; T shaklidagi chorraha")).toBe("T трамвай ва B автомобили; T шаклидаги чорраҳа");
  });

  it("reads both spellings of the apostrophes alike", () => {
    const typed = "Yo'l bo‘yicha ma'no, tog` va san’at";
    expect(toCyrillic(typed)).toBe(toCyrillic(toOfficialLatin(typed)));
  });
});

describe("toOfficialLatin", () => {
  it.each([
    ["o'ng", "oʻng"],
    ["O‘zbekiston", "Oʻzbekiston"],
    ["bog`da va tog'", "bogʻda va togʻ"],
    ["ma'no, san’at, eʼlon", "maʼno, sanʼat, eʼlon"],
    ["yoʻl", "yoʻl"],
    ["'Avto' va ‘Toʻxtash’", "'Avto' va ‘Toʻxtash’"],
    ["«To'xtash» — 5 m", "«Toʻxtash» — 5 m"],
  ])("%s → %s", (typed, official) => {
    expect(toOfficialLatin(typed)).toBe(official);
  });
});

describe("the translit filter", () => {
  it("works as a filter from stdin to stdout, line by line", () => {
    const script = fileURLToPath(new URL("./translit.ts", import.meta.url));
    const out = execFileSync("npx", ["tsx", script], { input: "Yoʻl belgisi\nTezlik 60 km/soat\n", encoding: "utf8" });
    expect(out).toBe("Йўл белгиси\nТезлик 60 км/соат\n");
  });
});
