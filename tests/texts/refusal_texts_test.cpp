#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "texts/refusal_texts.h"

using texts::Language;
using texts::RefusalText;
using texts::RefusalTexts;
using texts::RefusalTextsFor;

using model::kRefusalReasonCount;
using model::RefusalReason;
using model::Side;

namespace {

TEST(RefusalTexts, EveryReasonHasItsOwnLineInEveryLanguage) {
    std::set<std::string_view> seen;
    int texts = 0;
    for (int i = 0; i < kRefusalReasonCount; ++i) {
        for (const Side side : {Side::White, Side::Black}) {
            const RefusalTexts& row = RefusalTextsFor(static_cast<RefusalReason>(i), side);
            for (const std::string_view text : {row.english, row.slovak, row.hungarian}) {
                EXPECT_FALSE(text.empty()) << "reason " << i;
                EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
                seen.insert(text);
                ++texts;
            }
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(texts));
}

struct KnownText {
    RefusalReason reason;
    Side side;
    Language language;
    std::string_view text;
};

void PrintTo(const KnownText& known, std::ostream* os) { *os << known.text; }

class RefusalTextWording : public ::testing::TestWithParam<KnownText> {};

TEST_P(RefusalTextWording, IsAsWritten) {
    EXPECT_EQ(RefusalText(GetParam().reason, GetParam().side, GetParam().language), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Tooltip, RefusalTextWording,
    ::testing::Values(
        KnownText{RefusalReason::TwoKings, Side::White, Language::Slovak, "Biely má dvoch kráľov"},
        KnownText{RefusalReason::TooManyPawns, Side::White, Language::Slovak, "Biely má viac ako 8 pešiakov"},
        KnownText{RefusalReason::NoKing, Side::Black, Language::Slovak, "Čierny nemá kráľa"},
        KnownText{RefusalReason::TwoBishopsOnOneColour, Side::White, Language::Slovak,
                  "Dvaja bieli strelci na rovnakej farbe polí"},
        KnownText{RefusalReason::InCheckNotToMove, Side::Black, Language::Slovak,
                  "Čierny je v šachu, hoci biely je na ťahu"},
        KnownText{RefusalReason::TwoKings, Side::White, Language::Hungarian, "Fehérnek két királya van"},
        KnownText{RefusalReason::TooManyPawns, Side::White, Language::Hungarian,
                  "Fehérnek 8-nál több gyalogja van"},
        KnownText{RefusalReason::NoKing, Side::Black, Language::Hungarian, "Feketének nincs királya"},
        KnownText{RefusalReason::TwoBishopsOnOneColour, Side::White, Language::Hungarian,
                  "Két fehér futó azonos színű mezőn"},
        KnownText{RefusalReason::InCheckNotToMove, Side::Black, Language::Hungarian,
                  "Fekete sakkban áll, pedig fehér lép"}));

}  // namespace
