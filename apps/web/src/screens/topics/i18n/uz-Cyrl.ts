import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  topics: {
    title: "Мавзулар",
    empty: "Ҳозирча мавзулар йўқ",
    questions: "{{count}} та савол",
  },
} satisfies TextTree;
