#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "texts/stipulation_texts.h"

using texts::Language;
using texts::RefusalTexts;
using texts::StipulationFaultText;
using texts::StipulationFaultTexts;

using model::kStipulationFaultCount;
using model::ReadStipulation;
using model::StipulationFault;

namespace {

TEST(StipulationTexts, EveryFaultHasItsOwnLineInEveryLanguage) {
    std::set<std::string_view> seen;
    int texts = 0;
    for (int i = 0; i < kStipulationFaultCount; ++i) {
        const RefusalTexts& row = StipulationFaultTexts(static_cast<StipulationFault>(i));
        for (const std::string_view text : {row.english, row.slovak, row.hungarian}) {
            EXPECT_FALSE(text.empty()) << "fault " << i;
            EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
            seen.insert(text);
            ++texts;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(texts));
}

TEST(StipulationTexts, WordsTheReadersFault) {
    const auto fault = std::get<StipulationFault>(ReadStipulation("#2.5"));
    EXPECT_EQ(StipulationFaultText(fault, Language::Slovak),
              "pol ťahu má len pomocný mat, pomocný pat a pomocný samomat (h#n.5, h=n.5, hs#n.5)");
    EXPECT_EQ(StipulationFaultText(fault, Language::Hungarian),
              "fél lépés csak segítőmattban, segítőpattban és segítő önmattban lehet (h#n.5, h=n.5, hs#n.5)");
    EXPECT_EQ(StipulationFaultTexts(fault).english,
              "only a helpmate, a helpstalemate and a help-selfmate take a half move (h#n.5, h=n.5, hs#n.5)");
    const auto genre = std::get<StipulationFault>(ReadStipulation("ser-r#3"));
    EXPECT_EQ(StipulationFaultTexts(genre).english,
              "a reflexmate and a help-selfmate have no stalemate and no series form (r#n, hs#n only)");
}

}  // namespace
