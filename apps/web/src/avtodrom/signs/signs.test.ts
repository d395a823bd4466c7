// @vitest-environment happy-dom
import { describe, expect, it } from "vitest";
import { EMPTY_DRAWING, hasSign, signIds, signPicture, signSvg } from "./index.ts";

/** Strict well-formedness: every tag closed in order, attributes quoted, entities known. */
function wellFormed(xml: string): string | null {
  const stack: string[] = [];
  const token = /<(\/?)([a-zA-Z][\w:-]*)((?:\s+[\w:-]+="[^"<]*")*)\s*(\/?)>|([^<]+)/gy;
  let at = 0;
  while (at < xml.length) {
    token.lastIndex = at;
    const m = token.exec(xml);
    if (!m) return `unexpected markup at ${at}: ${xml.slice(at, at + 40)}`;
    at = token.lastIndex;
    const [, close, name, , selfClose, text] = m;
    if (text !== undefined) {
      if (/&(?!(amp|lt|gt|quot|apos);)/.test(text)) return `bad entity in ${text}`;
      continue;
    }
    if (close) {
      if (stack.pop() !== name) return `mismatched </${name}>`;
    } else if (!selfClose) stack.push(name!);
  }
  return stack.length ? `unclosed <${stack.join("><")}>` : null;
}

function parse(svg: string): Element {
  const doc = new DOMParser().parseFromString(svg, "image/svg+xml");
  return doc.documentElement;
}

const area = (svg: string) => parse(svg).getAttribute("viewBox");

// The drawing areas the course signs and the generated signs are made in.
const AREAS: [string, string][] = [
  ["1.12.1", "0 0 834.12 734.42"],
  ["1.14", "0 0 834.12 734.42"],
  ["2.4", "0 0 834.12 734.42"],
  ["1.3.1", "0 0 1082.53 698.21"],
  ["2.5", "0 0 700 700"],
  ["3.18.1", "0 0 700 700"],
  ["4.1.1", "0 0 700 700"],
  ["4.1.2", "0 0 700 700"],
  ["4.1.3", "0 0 700 700"],
  ["4.1.4", "0 0 700 700"],
  ["5.16.1", "0 0 700 700"],
  ["5.15", "0 0 600 600"],
  ["5.33", "0 0 1050 350"],
  ["7.4.1", "0 0 700 350"],
  ["7.4.3", "0 0 700 350"],
  ["7.6.1", "0 0 600 300"],
  ["3.24", "0 0 700 700"],
  ["4.7", "0 0 700 700"],
  ["start", "0 0 1050 350"],
  ["finish", "0 0 1050 350"],
];

describe("sign drawings", () => {
  it("draws every catalogue id as well-formed SVG with a drawing area", () => {
    for (const id of signIds) {
      const svg = signSvg(id);
      expect(wellFormed(svg), id).toBeNull();
      const root = parse(svg);
      expect(root.tagName.toLowerCase(), id).toBe("svg");
      expect(root.getAttribute("xmlns"), id).toBe("http://www.w3.org/2000/svg");
      expect(area(svg), id).toMatch(/^0 0 \d+(\.\d+)? \d+(\.\d+)?$/);
      expect(root.children.length, id).toBeGreaterThan(0);
    }
  });

  it.each(AREAS)("draws %s in its drawing area", (id, box) => {
    expect(hasSign(id)).toBe(true);
    expect(area(signSvg(id, "20"))).toBe(box);
  });

  it("shows the generated number signs at their display size", () => {
    const root = parse(signSvg("3.24", "20"));
    expect([root.getAttribute("width"), root.getAttribute("height")]).toEqual(["240", "240"]);
    const board = parse(signSvg("start"));
    expect([board.getAttribute("width"), board.getAttribute("height")]).toEqual(["240", "80"]);
  });

  it("prints the label on number signs", () => {
    expect(signSvg("3.24", "20")).not.toBe(signSvg("3.24", "40"));
    expect(parse(signSvg("3.24", "20")).querySelector("text")?.textContent).toBe("20");
    expect(parse(signSvg("4.7", "20")).querySelector("text")?.getAttribute("fill")).toBe("#ffffff");
    expect(parse(signSvg("finish")).querySelector("text")?.textContent).toBe("FINISH");
  });

  it("sets speed figures as specified and narrows three-digit ones to fit the ring", () => {
    const two = parse(signSvg("3.24", "40")).querySelector("text")!;
    expect(two.getAttribute("transform")).toBe("translate(350 477) scale(0.9 1)");
    expect(two.getAttribute("font-size")).toBe("356");
    const three = parse(signSvg("3.24", "100")).querySelector("text")!.getAttribute("transform")!;
    const squeeze = Number(/scale\(([\d.]+) 1\)/.exec(three)?.[1]);
    expect(squeeze).toBeLessThan(0.9);
    // 0.556 em per figure: the three figures stay inside the ring's 564-unit opening
    expect(3 * 0.556 * 356 * squeeze).toBeLessThan(500);
  });

  it("escapes label text", () => {
    const svg = signSvg("3.24", '<5&"');
    expect(wellFormed(svg)).toBeNull();
    expect(parse(svg).querySelector("text")?.textContent).toBe('<5&"');
  });

  it("gives the empty drawing for an unknown id", () => {
    expect(hasSign("9.99")).toBe(false);
    expect(hasSign("toString")).toBe(false);
    expect(signSvg("9.99")).toBe(EMPTY_DRAWING);
    expect(parse(EMPTY_DRAWING).children.length).toBe(0);
    expect(signPicture("9.99")).toBe(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(EMPTY_DRAWING)}`);
  });

  it("builds the same text every time", () => {
    for (const id of signIds) expect(signSvg(id)).toBe(signSvg(id));
  });
});

describe("sign picture", () => {
  it("is a percent-encoded data address that decodes to the drawing", () => {
    const picture = signPicture("2.5");
    const prefix = "data:image/svg+xml;charset=utf-8,";
    expect(picture.startsWith(prefix)).toBe(true);
    expect(picture.slice(prefix.length)).not.toMatch(/[<>"# ]/);
    expect(decodeURIComponent(picture.slice(prefix.length))).toBe(signSvg("2.5"));
  });

  it("is made once per id and label", () => {
    expect(signPicture("3.24", "20")).toBe(signPicture("3.24", "20"));
    expect(signPicture("3.24", "20")).not.toBe(signPicture("3.24", "40"));
    expect(signPicture("3.24")).toBe(signPicture("3.24", undefined));
  });
});
