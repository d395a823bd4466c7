import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  topics: {
    title: "Темы",
    empty: "Тем пока нет",
    questions: "Вопросов: {{count}}",
  },
} satisfies TextTree;
