#include "texts/language_texts.h"

namespace {

constexpr LanguageTexts kSlovak{
    .messages =
        {
            .TxtSolved = "Riešenie úlohy je: ",
            .TxtTitle = "Mat 2. ťahom",
            .TxtUnsolved = "Úloha nemá riešenie !",
            .TxtFromBefore = "z pozície ",
            .TxtFromAfter = "",
        },
    .mainWindow =
        {
            .caption = "Vorlik  -  Mat 2. ťahom",
            .mnu0 = "&Súbor",
            .mnu01 = "&Nový",
            .mnu04 = "&Koniec",
            .mnu4 = "Sp&racuj",
            .mnu03 = "Hľadaj &riešenie",
            .mnu1 = "&Edituj",
            .mnu11 = {"Vlož &bielú bábiku", "Vlož č&iernu bábiku", "&Zmaž bábiku"},
            .mnu12 = {"&Kráľ", "&Dáma", "&Veža", "&Strelec", "&Jazdec", "&Pešiak"},
            .mnu2 = "&Informácie",
            .mnu21 = "O &programe",
        },
    .about =
        {
            .caption = "Informácie o programe",
            .Label1 = "Vorlik",
            .Label2 = "program na riešenie skladieb typu",
            .Label6 = "mat 2. ťahom",
            .Label4 = "Rozostav pozíciu a stlač Ctrl+R",
            .Label3 = "Biely je na ťahu.",
        },
};

constexpr LanguageTexts kHungarian{
    .messages =
        {
            .TxtSolved = "A feladat megoldása: ",
            .TxtTitle = "Matt 2 lépésben",
            .TxtUnsolved = "A feladatnak nincs megoldása !",
            .TxtFromBefore = "",
            .TxtFromAfter = " helyről",
        },
    .mainWindow =
        {
            .caption = "Vorlik - Matt 2 lépésben",
            .mnu0 = "Á&llomány",
            .mnu01 = "Ú&j",
            .mnu04 = "&Kilépés",
            .mnu4 = "&Feldolgozás",
            .mnu03 = "&Keress megoldást",
            .mnu1 = "&Szerkesztés",
            .mnu11 = {"Tegyél fehé&r bábut", "Tegyél f&ekete bábut", "&Törölj bábut"},
            .mnu12 = {"&Király", "Király&nő", "&Bástya", "&Futár", "&Huszár", "&Gyalog"},
            .mnu2 = "&Információk",
            .mnu21 = "A &programról",
        },
    .about =
        {
            .caption = "Információk a programról",
            .Label1 = "Vorlik",
            .Label2 = "program \"matt 2 lépésben\" típusú",
            .Label6 = "sakkfeladványok megoldására",
            .Label4 = "Állítsd fel az állást, majd Ctrl+R",
            .Label3 = "Világos lép.",
        },
};

}  // namespace

const LanguageTexts& TextsFor(Language language) {
    return language == Language::Hungarian ? kHungarian : kSlovak;
}
