// @vitest-environment happy-dom
import { cleanup, render, screen } from "@testing-library/react";
import { I18nextProvider } from "react-i18next";
import { afterEach, describe, expect, it } from "vitest";
import { i18n } from "../../lib/i18n";
import { CreditsContent, type CreditsContentProps } from "./CreditsPage";
import type { SignCredit } from "./credits-data";

const source = (file: string): SignCredit => ({ file, url: `https://commons.wikimedia.org/wiki/File:${file}`, license: "CC0", author: "A. Author" });

function show(props: CreditsContentProps) {
  return render(
    <I18nextProvider i18n={i18n}>
      <CreditsContent {...props} />
    </I18nextProvider>,
  );
}

afterEach(cleanup);

describe("credits", () => {
  it("lists sign credits in natural order with links into a new window and no referrer", () => {
    const { container } = show({ signs: { "1.10": source("b.svg"), "1.2": source("c.svg"), "1.1": source("a.svg") }, plates: {} });
    expect([...container.querySelectorAll(".credit-row__sign")].map((cell) => cell.textContent)).toEqual(["1.1", "1.2", "1.10"]);
    const link = screen.getByRole("link", { name: "a.svg" });
    expect(link.getAttribute("target")).toBe("_blank");
    expect(link.getAttribute("rel")).toBe("noreferrer");
    expect(screen.getByText(/^Yo'l belgilarining 3 tasi/)).toBeTruthy();
  });

  it("ends each plate line with its change, in the plates' order", () => {
    const { container } = show({
      signs: {},
      plates: { learner: { ...source("l.svg"), change: { letter: "Oʻ" } }, children: { ...source("c.svg"), change: { sign: "1.21" } } },
    });
    const lines = [...container.querySelectorAll(".credit-row__meta")].map((line) => line.textContent);
    expect(lines).toEqual([
      "A. Author · CC0 · 1.21 belgisining timsoli 176-bandda aytilgan plastinkaga qo'yilgan",
      "A. Author · CC0 · «У» harfi o'rniga «Oʻ» yozilgan",
    ]);
  });

  it("shows only our own statements when nothing is credited", () => {
    const { container } = show({ signs: {}, plates: {} });
    expect(container.querySelectorAll("li")).toHaveLength(0);
    expect([...container.querySelectorAll("p")].map((p) => p.textContent)).toEqual([
      "Qolgan belgilarni Velorin qoidalar matni asosida o'zi chizgan.",
      "Qolgan taniqlik belgilarini Velorin 176-band matni asosida o'zi chizgan.",
    ]);
  });
});
