import type { TextTree } from "../../../lib/i18n/dictionaries";

export default {
  credits: {
    link: "Belgilar manbalari",
    title: "Belgilar manbalari",
    lead: "Yo'l belgilarining {{count}} tasi Wikimedia Commons'dagi rasmiy standart asosidagi chizmalar. Har birining muallifi va litsenziyasi quyida; fayllardan faqat ilova uchun keraksiz metama'lumotlar olib tashlangan.",
    ours: "Qolgan belgilarni Velorin qoidalar matni asosida o'zi chizgan.",
    plates: {
      title: "Taniqlik belgilari",
      lead: "Bu taniqlik belgilari Wikimedia Commons'dagi chizmalardan olingan. Har birida 176-bandga moslab nima o'zgartirilgani ko'rsatilgan.",
      letter: "«У» harfi o'rniga «{{letter}}» yozilgan",
      symbol: "{{sign}} belgisining timsoli 176-bandda aytilgan plastinkaga qo'yilgan",
      names: {
        children: "Bolalar guruhini tashish",
        disabled: "Nogironligi bo'lgan shaxs",
        learner: "Boshqarishni o'rgatish uchun mo'ljallangan transport vositasi",
        "new-driver": "Haydovchilikni endi boshlagan",
        studded: "Turumlangan",
      },
      ours: "Qolgan taniqlik belgilarini Velorin 176-band matni asosida o'zi chizgan.",
    },
  },
} as const satisfies TextTree;
