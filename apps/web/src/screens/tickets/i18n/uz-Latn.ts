import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  tickets: {
    title: "Biletlar",
    empty: "Hozircha biletlar yo'q",
    ticket: "{{id}}-bilet",
  },
} as const satisfies TextTree;
