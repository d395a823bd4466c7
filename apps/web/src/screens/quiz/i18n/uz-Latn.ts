import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  quiz: {
    progress: "{{current}} / {{total}}",
    correct: "To'g'ri!",
    wrong: "Noto'g'ri",
    next: "Keyingi",
    finish: "Yakunlash",
    bookmark: "Saqlash",
    keysHint: "F1–F4 yoki 1–4 — javobni tanlash · Enter — keyingi savol · ← → — savollar bo'ylab yurish",
    answerFailed: "Javob yuborilmadi. Internetni tekshirib, qayta urinib ko'ring.",
    notFound: "Bunday test topilmadi",
    empty: {
      mistakes: "Xatolar yo'q — ajoyib! Testlarni yechishda davom eting.",
      bookmarks: "Hali saqlangan savollar yo'q. Test paytida ⭐ tugmasini bosing.",
      default: "Bu bo'limda hozircha savollar yo'q.",
    },
    enlargePicture: "Rasmni kattalashtirish",
    timeLeft: "Qolgan vaqt",
    questionNumber: "{{number}}-savol",
  },
} as const satisfies TextTree;
