// Avtodrom texts in Uzbek (Latin script), the default dictionary: the
// exercise catalogue, the examiner's instructions and the fault table.
const crossroadStraight = {
  title: "Harakat tartibga solingan chorraha (to'g'riga)",
  hint: "Qizilda chiziq oldida to'xtang, yashil yonganda 30 soniya ichida to'g'riga o'ting.",
};

const uzLatn = {
  avtodrom: {
    exercises: {
      start: {
        title: "Harakatni boshlash (Start)",
        hint: "Kamarni taqing, dvigatelni yoqing, 1-uzatma va chap chiroqni yoqib, qo'l tormozini tushiring va yo'lga chiqing. Chiroqni 10 m ichida o'chiring.",
      },
      zebra: {
        title: "Piyodalar o'tish joyi",
        hint: "Zebra oldidagi to'xtash chizig'idan 1 m dan yaqin oldinda to'xtang va 3 soniya kuting. Chiziqni bosmang.",
      },
      estakada: {
        title: "To'xtash va tik balandlikka ko'tarilish (estakada)",
        hint: "Qiyalikdagi chiziq oldida to'xtang, 3 soniya kuting va 30 sm dan ko'p orqaga ketmasdan yuring.",
      },
      turns: {
        title: "90 gradus burchak ostida burilishlar",
        hint: "Birinchi burilish yuk mashinalariniki, sizniki ikkinchisi. Chiroqlarni yoqing, qora rezina chiziqlarga tegmang.",
      },
      crossroad1: crossroadStraight,
      snake: {
        title: "Ilon izi",
        hint: "Egri yo'ldan qora rezina chiziqlarga tegmasdan o'ting.",
      },
      crossroad2: crossroadStraight,
      box: {
        title: "Tor joyda qayrilib olish uchun boksga kirish",
        hint: "Berk ko'chada boksdan o'ting va chapdagi boksga orqa bilan kiring: orqa g'ildiraklar oq chiziqda bo'lsin. Keyin oldinga chiqing, o'ngga burilib ko'cha boshiga qayting.",
      },
      crossroadLeft: {
        title: "Harakat tartibga solingan chorraha (chapga burilish)",
        hint: "Chap chiroqni yoqing, svetoforga qarang va chapga buriling.",
      },
      emergency: {
        title: "Avariya holatda to'xtash",
        hint: "Signal yonsa, 2 soniyada to'xtang va 3 soniyada avariya chirog'ini yoqing.",
      },
      railway: {
        title: "Temir yo'l kesishmasi",
        hint: "STOP chizig'i oldida to'liq to'xtang, keyin o'ting.",
      },
      acceleration: {
        title: "Tezlashish bo'lagi",
        hint: "Belgilar orasida 2-uzatmaga o'ting va soatiga 20–40 km tezlikda yuring, keyin sekinlang.",
      },
      parallel: {
        title: "Orqaga harakatlanib parallel to'xtash (parkovka)",
        hint: "Joydan o'ting va orqa bilan kiring: o'ng g'ildiraklar oq chiziqda bo'lsin. Qora rezina chiziqlarga tegmang.",
      },
      crossroadRight: {
        title: "Harakat tartibga solingan chorraha (o'ngga burilish)",
        hint: "O'ng chiroqni yoqing, svetoforga qarang va o'ngga buriling.",
      },
      finish: {
        title: "Harakatni yakunlash (Finish)",
        hint: "O'ng chiroqni yoqing va FINISH chizig'idan o'tib to'xtang. Qo'l tormozini torting, dvigatelni o'chiring, kamarni yeching.",
      },
    },
    say: {
      belt: "Xavfsizlik kamarini taqing.",
      engine: "Dvigatelni yoqing.",
      gear1: "Birinchi uzatmani qo'ying.",
      leftSignal: "Chap burilish chirog'ini yoqing.",
      handbrakeOff: "Qo'l tormozini tushiring.",
      go: "Harakatni boshlang.",
      signalOff: "Burilish chirog'ini o'chiring.",
      follow: "Yo'l bo'ylab yuring.",
      offRoute: "Marshrutdan chiqdingiz. Marshrutga qayting.",
      turnLeft: "Chapga buriling.",
      turnRight: "O'ngga buriling.",
      crossing: "Piyodalar o'tish joyi. Chiziq oldida to'xtang.",
      estakada: "Estakada. Chiziq oldida to'xtang, keyin orqaga ketmasdan yuring.",
      turns: "To'qson gradusli burilishlar. Birinchi burilish yuk mashinalariniki, siz ikkinchisiga buriling.",
      crossroadStraight: "Chorraha. Svetoforga qarang va to'g'riga yuring.",
      snake: "Ilon izi. Chiziqlarga tegmasdan yuring.",
      box: "Berk ko'cha. Boksdan o'ting, keyin unga orqa bilan kiring.",
      crossroadLeft: "Chorraha. Chapga burilasiz.",
      railway: "Temir yo'l kesishmasi. STOP chizig'ida to'xtang.",
      acceleration: "Tezlashish bo'lagi. Ikkinchi uzatmaga o'ting.",
      emergency: "Avariya to'xtash. Signal yonsa, darhol to'xtang.",
      parallel: "Parallel to'xtash. Joydan o'ting, keyin orqa bilan kiring.",
      crossroadRight: "Chorraha. O'ngga burilasiz.",
      finish: "Finish. O'ng chiroqni yoqing va finish joyida to'xtang.",
      stopAtLine: "Chiziq oldida to'xtang.",
      wait: "Uch soniya kuting.",
      closer: "Chiziqqa yaqinroq to'xtang.",
      red: "Qizil chiroq. To'xtang.",
      green: "Yashil chiroq. Yuring.",
      signalLeft: "Chap chiroqni yoqing.",
      signalRight: "O'ng chiroqni yoqing.",
      secondGear: "Ikkinchi uzatmaga o'ting.",
      speedUp: "Tezlikni soatiga yigirma kilometrdan oshiring.",
      slowDown: "Tezlikni kamaytiring.",
      emergencyNow: "To'xtang! Avariya chirog'ini yoqing.",
      hazardOff: "Avariya chirog'ini o'chirib, yo'lda davom eting.",
      reverseIn: "Orqa uzatmani qo'ying va orqa bilan kiring.",
      driveOut: "Endi oldinga, chiqib keting.",
      turnBack: "Endi oldinga chiqing, o'ngga burilib ko'cha boshiga qayting.",
      finishActions: "Qo'l tormozini torting, dvigatelni o'chiring va kamarni yeching.",
      notInPlace: "Mashq bajarilmadi: joyga to'g'ri kirib to'xtamadingiz.",
      noTurnAround: "Mashq bajarilmadi: boks yordamida qayrilib olmadingiz.",
      passed: "Tabriklaymiz! Imtihondan o'tdingiz.",
      failed: "Afsuski, imtihondan o'tolmadingiz.",
      practised: "Mashq yakunlandi.",
    },
    violations: {
      noBelt: "Kamar taqilmagan holda yo'lga chiqdi",
      noSignal: "Burilish chirog'i yoqilmadi",
      signalLeftOn: "Startdan keyin chiroq 10 m ichida o'chirilmadi",
      stoodTooLong: "30 soniyadan ko'p turib qoldi",
      stopTooFar: "To'xtash chizig'idan uzoqda to'xtadi",
      noStop: "To'xtash chizig'i oldida to'xtamadi",
      stopOnLine: "To'xtash chizig'ini bosib to'xtadi",
      lineTouch: "Chiziqqa tegdi",
      rollback: "Qiyalikda 30 sm dan ko'p orqaga ketdi",
      slow: "Mashqni 2 daqiqada bajarmadi",
      redLight: "Qizil chiroqqa o'tdi",
      greenWait: "Yashil chiroqda 30 soniya ichida o'tmadi",
      railwayNoStop: "Temir yo'l kesishmasida to'xtamadi",
      noSecondGear: "Tezlashish bo'lagida 2-uzatmada 20 km/soatga chiqmadi",
      speeding: "Ruxsat etilgan tezlikdan oshdi",
      emergencySlow: "Signaldan keyin 2 soniyada to'xtamadi",
      noHazard: "Avariya chirog'ini 3 soniyada yoqmadi",
      notInPlace: "Joyga to'g'ri kirib to'xtamadi",
      noTurnAround: "Boks yordamida qayrilib olmadi",
      offRoute: "Marshrutdan chiqdi",
      timeUp: "Imtihon vaqti tugadi",
    },
    drive: {
      stopFirst: "Uzatmani almashtirishdan oldin to'xtang",
    },
  },
};

export default uzLatn;

/** The shape every other avtodrom dictionary follows, key for key. */
export type AvtodromTexts<T = typeof uzLatn> = { [K in keyof T]: T[K] extends string ? string : AvtodromTexts<T[K]> };
