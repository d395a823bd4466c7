import type { TextTree } from "../../lib/i18n/dictionaries";

export default {
  auth: {
    loading: "Загрузка…",
    signInText: "Чтобы продолжить, войдите через Telegram.",
    openTelegram: "Войти через Telegram",
    retry: "Повторить",
  },
} satisfies TextTree;
