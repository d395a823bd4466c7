import type { TextTree } from "../../lib/i18n/dictionaries";

export default {
  auth: {
    loading: "Yuklanmoqda…",
    signInText: "Davom etish uchun Telegram orqali kiring.",
    openTelegram: "Telegram'da kirish",
    retry: "Qayta urinish",
  },
} as const satisfies TextTree;
