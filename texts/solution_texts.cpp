#include "texts/solution_texts.h"

namespace texts {

namespace {

constexpr SolutionTexts kSlovak{
    .menuItem = "Ú&plné riešenie",
    .title = "Úplné riešenie",
    .key = "Kľúčový ťah",
    .threat = "Hrozba",
    .zugzwang = "Nevýhoda ťahu",
    .variations = "Varianty",
    .dual = "Duál",
    .tries = "Zvodnenia",
    .refutation = "Vyvrátenie",
    .setPlay = "Zdanlivá hra",
    .cook = "Vedľajšie riešenie",
    .unsolved = "Úloha nemá riešenie",
    .sound = "Úloha je korektná",
    .shortMate = "Skorší mat",
    .working = "Počítam…",
    .cancel = "Zruš",
    .cancelled = "Výpočet je zrušený.",
    .copyAll = "Kopíruj všetko",
    .olderPosition = "Pozícia na šachovnici sa odvtedy zmenila.",
    .recompute = "Prepočítaj",
};

constexpr SolutionTexts kHungarian{
    .menuItem = "&Teljes megoldás",
    .title = "Teljes megoldás",
    .key = "Kulcslépés",
    .threat = "Fenyegetés",
    .zugzwang = "Lépéskényszer",
    .variations = "Változatok",
    .dual = "Duál",
    .tries = "Cselek",
    .refutation = "Cáfolat",
    .setPlay = "Látszatjáték",
    .cook = "Mellékmegoldás",
    .unsolved = "A feladatnak nincs megoldása",
    .sound = "A feladat korrekt",
    .shortMate = "Rövidebb matt",
    .working = "Számolok…",
    .cancel = "Mégse",
    .cancelled = "A számítás megszakadt.",
    .copyAll = "Mindent másol",
    .olderPosition = "Az állás a táblán azóta megváltozott.",
    .recompute = "Újraszámol",
};

}  // namespace

const SolutionTexts& SolutionTextsFor(Language language) {
    return language == Language::Hungarian ? kHungarian : kSlovak;
}

}  // namespace texts
