#include "texts/language_texts.h"

namespace texts {

namespace {

constexpr LanguageTexts kSlovak{
    .messages =
        {
            .solved = "Riešenie úlohy je: ",
            .title = "Mat 2. ťahom",
            .unsolved = "Úloha nemá riešenie !",
            .fromBefore = "z pozície ",
            .fromAfter = "",
        },
    .mainWindow =
        {
            .caption = "Vorlik  -  Mat 2. ťahom",
            .fileMenu = "&Súbor",
            .newPosition = "&Nový",
            .quit = "&Koniec",
            .processMenu = "Sp&racuj",
            .findSolution = "Hľadaj &riešenie",
            .editMenu = "&Edituj",
            .pieceActions = {"Vlož &bielú bábiku", "Vlož č&iernu bábiku", "&Zmaž bábiku"},
            .pieceKinds = {"&Kráľ", "&Dáma", "&Veža", "&Strelec", "&Jazdec", "&Pešiak"},
            .infoMenu = "&Informácie",
            .aboutProgram = "O &programe",
        },
    .about =
        {
            .caption = "Informácie o programe",
            .name = "Vorlik",
            .purpose = "program na riešenie skladieb typu",
            .purposeEnd = "mat 2. ťahom",
            .instruction = "Rozostav pozíciu a stlač Ctrl+R",
            .whiteToMove = "Biely je na ťahu.",
        },
};

constexpr LanguageTexts kHungarian{
    .messages =
        {
            .solved = "A feladat megoldása: ",
            .title = "Matt 2 lépésben",
            .unsolved = "A feladatnak nincs megoldása !",
            .fromBefore = "",
            .fromAfter = " helyről",
        },
    .mainWindow =
        {
            .caption = "Vorlik - Matt 2 lépésben",
            .fileMenu = "Á&llomány",
            .newPosition = "Ú&j",
            .quit = "&Kilépés",
            .processMenu = "&Feldolgozás",
            .findSolution = "&Keress megoldást",
            .editMenu = "&Szerkesztés",
            .pieceActions = {"Tegyél fehé&r bábut", "Tegyél f&ekete bábut", "&Törölj bábut"},
            .pieceKinds = {"&Király", "Király&nő", "&Bástya", "&Futár", "&Huszár", "&Gyalog"},
            .infoMenu = "&Információk",
            .aboutProgram = "A &programról",
        },
    .about =
        {
            .caption = "Információk a programról",
            .name = "Vorlik",
            .purpose = "program \"matt 2 lépésben\" típusú",
            .purposeEnd = "sakkfeladványok megoldására",
            .instruction = "Állítsd fel az állást, majd Ctrl+R",
            .whiteToMove = "Világos lép.",
        },
};

}  // namespace

const LanguageTexts& TextsFor(Language language) {
    return language == Language::Hungarian ? kHungarian : kSlovak;
}

}  // namespace texts
