#include <gtest/gtest.h>

#include "texts/lang_code.h"

using texts::LangCode;
using texts::Language;

namespace {

TEST(LangCode, KeepsFirstCharacterAndTurnsEmptyIntoBlank) {
    EXPECT_EQ(LangCode::FromText(U"Magyar").character(), U'M');
    EXPECT_EQ(LangCode::FromText(U"").character(), U' ');
    EXPECT_EQ(LangCode::FromText(U"Őrség").character(), U'Ő');
    EXPECT_TRUE(LangCode::FromText(U"#").IsUnchosen());
    EXPECT_TRUE(LangCode().IsUnchosen());
}

TEST(LangCode, OnlyCapitalMIsHungarian) {
    EXPECT_EQ(LangCode::FromText(U"M").language(), Language::Hungarian);
    for (const char32_t* text : {U"S", U"m", U"#", U"", U" M", U"X"}) {
        EXPECT_EQ(LangCode::FromText(text).language(), Language::Slovak);
    }
}

}  // namespace
