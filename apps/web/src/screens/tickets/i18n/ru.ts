import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  tickets: {
    title: "Билеты",
    empty: "Билетов пока нет",
    ticket: "Билет {{id}}",
  },
} satisfies TextTree;
