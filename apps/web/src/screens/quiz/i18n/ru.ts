import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  quiz: {
    progress: "{{current}} / {{total}}",
    correct: "Верно!",
    wrong: "Неверно",
    next: "Далее",
    finish: "Завершить",
    bookmark: "Сохранить",
    keysHint: "F1–F4 или 1–4 — выбрать ответ · Enter — следующий вопрос · ← → — переход между вопросами",
    answerFailed: "Ответ не отправлен. Проверьте интернет и попробуйте снова.",
    notFound: "Такой тест не найден",
    empty: {
      mistakes: "Ошибок нет — отлично! Продолжайте решать тесты.",
      bookmarks: "Сохранённых вопросов пока нет. Нажмите ⭐ во время теста.",
      default: "В этом разделе пока нет вопросов.",
    },
    enlargePicture: "Увеличить картинку",
    timeLeft: "Осталось времени",
    questionNumber: "Вопрос {{number}}",
  },
} as const satisfies TextTree;
