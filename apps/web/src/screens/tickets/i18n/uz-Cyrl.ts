import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  tickets: {
    title: "Билетлар",
    empty: "Ҳозирча билетлар йўқ",
    ticket: "{{id}}-билет",
  },
} satisfies TextTree;
