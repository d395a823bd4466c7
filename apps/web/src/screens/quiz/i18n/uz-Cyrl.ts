import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  quiz: {
    progress: "{{current}} / {{total}}",
    correct: "Тўғри!",
    wrong: "Нотўғри",
    next: "Кейинги",
    finish: "Якунлаш",
    bookmark: "Сақлаш",
    keysHint: "F1–F4 ёки 1–4 — жавобни танлаш · Enter — кейинги савол · ← → — саволлар бўйлаб юриш",
    answerFailed: "Жавоб юборилмади. Интернетни текшириб, қайта уриниб кўринг.",
    notFound: "Бундай тест топилмади",
    empty: {
      mistakes: "Хатолар йўқ — ажойиб! Тестларни ечишда давом этинг.",
      bookmarks: "Ҳали сақланган саволлар йўқ. Тест пайтида ⭐ тугмасини босинг.",
      default: "Бу бўлимда ҳозирча саволлар йўқ.",
    },
    enlargePicture: "Расмни катталаштириш",
    timeLeft: "Қолган вақт",
    questionNumber: "{{number}}-савол",
  },
} as const satisfies TextTree;
