/*
 * Holds the expected captions and labels in Slovak and Hungarian as two constants of one plain
 * struct, for tests to compare with what the widgets show. The menu fields carry the object names
 * of their menu items. Utf8 turns an entry into a QString for the comparison.
 */
#pragma once

#include <QString>

// What the windows must show, typed out once here rather than taken from the
// program's own text table, so that a misspelt text there fails a test.
struct ExpectedTexts {
    // Both constants below use designated initialisers, which C++ requires in declaration order,
    // so moving a field here means moving it there too.
    const char8_t* caption;
    const char8_t* mnu0;
    const char8_t* mnu01;
    const char8_t* mnu04;
    const char8_t* mnu4;
    const char8_t* mnu03;
    const char8_t* mnu1;
    // The index matches the number in the object name: mnu11[0] belongs to "mnu11_0". An ampersand
    // marks the letter Qt underlines for keyboard access.
    const char8_t* mnu11[3];
    const char8_t* mnu12[6];
    const char8_t* mnu2;
    const char8_t* mnu21;
    const char8_t* aboutCaption;
    const char8_t* aboutLabel2;
    const char8_t* aboutLabel6;
    const char8_t* aboutLabel4;
    const char8_t* aboutLabel3;
};

// Being inline, the constant has one address in the whole program, so tests can tell the languages
// apart by comparing pointers.
inline constexpr ExpectedTexts kExpectedSlovak{
    .caption = u8"Vorlik  -  Mat 2. ťahom",
    .mnu0 = u8"&Súbor",
    .mnu01 = u8"&Nový",
    .mnu04 = u8"&Koniec",
    .mnu4 = u8"Sp&racuj",
    .mnu03 = u8"Hľadaj &riešenie",
    .mnu1 = u8"&Edituj",
    .mnu11 = {u8"Vlož &bielú bábiku", u8"Vlož č&iernu bábiku", u8"&Zmaž bábiku"},
    .mnu12 = {u8"&Kráľ", u8"&Dáma", u8"&Veža", u8"&Strelec", u8"&Jazdec", u8"&Pešiak"},
    .mnu2 = u8"&Informácie",
    .mnu21 = u8"O &programe",
    .aboutCaption = u8"Informácie o programe",
    .aboutLabel2 = u8"program na riešenie skladieb typu",
    .aboutLabel6 = u8"mat 2. ťahom",
    .aboutLabel4 = u8"Rozostav pozíciu a stlač Ctrl+R",
    .aboutLabel3 = u8"Biely je na ťahu.",
};

inline constexpr ExpectedTexts kExpectedHungarian{
    .caption = u8"Vorlik - Matt 2 lépésben",
    .mnu0 = u8"Á&llomány",
    .mnu01 = u8"Ú&j",
    .mnu04 = u8"&Kilépés",
    .mnu4 = u8"&Feldolgozás",
    .mnu03 = u8"&Keress megoldást",
    .mnu1 = u8"&Szerkesztés",
    .mnu11 = {u8"Tegyél fehé&r bábut", u8"Tegyél f&ekete bábut", u8"&Törölj bábut"},
    .mnu12 = {u8"&Király", u8"Király&nő", u8"&Bástya", u8"&Futár", u8"&Huszár", u8"&Gyalog"},
    .mnu2 = u8"&Információk",
    .mnu21 = u8"A &programról",
    .aboutCaption = u8"Információk a programról",
    .aboutLabel2 = u8"program \"matt 2 lépésben\" típusú",
    .aboutLabel6 = u8"sakkfeladványok megoldására",
    .aboutLabel4 = u8"Állítsd fel az állást, majd Ctrl+R",
    .aboutLabel3 = u8"Világos lép.",
};

// The cast is allowed because char may view the bytes of any object. The text must end in a zero,
// as no length is passed.
inline QString Utf8(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }
