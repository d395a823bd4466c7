import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  topics: {
    title: "Mavzular",
    empty: "Hozircha mavzular yo'q",
    questions: "{{count}} ta savol",
  },
} as const satisfies TextTree;
