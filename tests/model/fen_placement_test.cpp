#include <gtest/gtest.h>

#include "model/fen_placement.h"
#include "texts/read_fault_texts.h"

using texts::EnglishText;

using model::Board;
using model::FenPlacement;
using model::ReadFenPlacement;

namespace {

TEST(FenPlacement, ReadsPiecesOntoTheirSquares) {
    const FenPlacement reading = ReadFenPlacement("r3k2r/8/8/3Pp3/8/8/8/R3K1Nb w KQkq - 0 1");
    ASSERT_EQ(reading.fault, std::nullopt);
    const Board& board = reading.position.board();
    EXPECT_EQ(board(1, 1), 9);   // a8 black rook
    EXPECT_EQ(board(5, 1), 7);   // e8 black king
    EXPECT_EQ(board(4, 4), 6);   // d5 white pawn
    EXPECT_EQ(board(5, 4), 12);  // e5 black pawn
    EXPECT_EQ(board(7, 8), 4);   // g1 white knight
    EXPECT_EQ(board(8, 8), 11);  // h1 black bishop
    EXPECT_EQ(board(2, 1), 0);
    EXPECT_EQ(reading.position.tallies().BlackRooks, 2);
    EXPECT_EQ(reading.position.tallies().WhiteKings, 1);
}

struct BadPlacement {
    std::string_view fen;
    std::string_view error;
};

void PrintTo(const BadPlacement& c, std::ostream* os) { *os << c.error; }

class FenPlacementErrors : public ::testing::TestWithParam<BadPlacement> {};

TEST_P(FenPlacementErrors, NameTheRankAndTheCharacter) {
    const FenPlacement reading = ReadFenPlacement(GetParam().fen);
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(EnglishText(*reading.fault), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FenPlacementErrors,
    ::testing::Values(
        BadPlacement{"", "no piece placement"},
        BadPlacement{" w - - 0 1", "no piece placement"},
        BadPlacement{"8/8/8/8/8/8/8", "only 7 ranks, not 8"},
        BadPlacement{"8/8/8/8/8/8/8/8/8", "more than 8 ranks (character 16)"},
        BadPlacement{"8/8/8/7/8/8/8/8", "rank 5 has 7 squares, not 8"},
        BadPlacement{"8/8/8/8/8/8/8/7", "rank 1 has 7 squares, not 8"},
        BadPlacement{"8/8/k8/8/8/8/8/8", "rank 6 has more than 8 squares (character 6)"},
        BadPlacement{"8/8/8/4K4/8/8/8/8", "rank 5 has more than 8 squares (character 9)"},
        BadPlacement{"8/8/8/8/8/8/8/9", "rank 1: '9' at character 15 is not a piece letter, a digit 1-8 or '/'"},
        BadPlacement{"8/8/8/3x4/8/8/8/8", "rank 5: 'x' at character 8 is not a piece letter, a digit 1-8 or '/'"},
        BadPlacement{"8/8/8/8/8/8/8/0", "rank 1: '0' at character 15 is not a piece letter, a digit 1-8 or '/'"},
        BadPlacement{"8/8/\xc3\xa9" "7/8/8/8/8/8",
                     "rank 6: byte 0xC3 at character 5 is not a piece letter, a digit 1-8 or '/'"}));

}  // namespace
