#include <gtest/gtest.h>

#include "texts/workbench_texts.h"

using texts::GenreText;
using texts::Language;
using texts::WorkbenchTextsFor;

using model::Genre;
using model::Stipulation;

namespace {

struct GenreCase {
    Stipulation stipulation;
    Language language;
    const char8_t* text;
};

void PrintTo(const GenreCase& c, std::ostream* out) {
    *out << StipulationText(c.stipulation) << (c.language == Language::Hungarian ? " hu" : " sk");
}

class GenreTextTest : public testing::TestWithParam<GenreCase> {};

// The half move is no ordinal: "2,5 ťahu", never "2,5. ťahom".
TEST_P(GenreTextTest, NamesTheGenreAndTheMovesAsTheLanguageWritesThem) {
    const GenreCase& c = GetParam();
    EXPECT_EQ(GenreText(c.stipulation, WorkbenchTextsFor(c.language)), reinterpret_cast<const char*>(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, GenreTextTest,
    testing::Values(GenreCase{{}, Language::Slovak, u8"mat 2. ťahom"},
                    GenreCase{{.genre = Genre::Help, .moves = 3}, Language::Slovak, u8"pomocný mat 3. ťahom"},
                    GenreCase{{.genre = Genre::Help, .moves = 2, .half = true}, Language::Slovak,
                              u8"pomocný mat v 2,5 ťahu"},
                    GenreCase{{.genre = Genre::Self, .moves = 4}, Language::Slovak, u8"samomat 4. ťahom"},
                    GenreCase{{.genre = Genre::Direct, .moves = 5}, Language::Hungarian, u8"matt 5 lépésben"},
                    GenreCase{{.genre = Genre::Help, .moves = 2, .half = true}, Language::Hungarian,
                              u8"segítőmatt 2,5 lépésben"},
                    GenreCase{{.genre = Genre::Self, .moves = 2}, Language::Hungarian, u8"önmatt 2 lépésben"}));

}  // namespace
