#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "model/position.h"

using model::Board;
using model::FirstBrokenLimit;
using model::IsLightSquare;
using model::kAllSquares;
using model::PieceCode;
using model::PieceTallies;
using model::Position;
using model::Square;
using model::SquareNamed;
using model::SquareNumbered;
using model::TallyLimit;

namespace {

constexpr PieceCode WK = 1, WQ = 2, WR = 3, WN = 4, WB = 5, WP = 6;
constexpr PieceCode BK = 7, BQ = 8, BR = 9, BN = 10, BB = 11, BP = 12;

Square At(std::string_view name) { return *SquareNamed(name); }

using Placements = std::vector<std::pair<std::string_view, PieceCode>>;

Position Build(const Placements& placements) {
    Position position;
    for (const auto& [square, code] : placements) position.PlaceCode(At(square), code);
    return position;
}

// Counts from the board, independently of the incremental tallies.
PieceTallies CountBoard(const Board& board) {
    PieceTallies t;
    for (const Square square : kAllSquares) {
        const bool light = IsLightSquare(square);
        switch (board[square]) {
            case 1: ++t.WhiteKings; break;
            case 7: ++t.BlackKings; break;
            case 2: ++t.WhiteQueens; break;
            case 8: ++t.BlackQueens; break;
            case 3: ++t.WhiteRooks; break;
            case 9: ++t.BlackRooks; break;
            case 4: ++t.WhiteKnights; break;
            case 10: ++t.BlackKnights; break;
            case 5: ++(light ? t.WhiteLightBishops : t.WhiteDarkBishops); break;
            case 11: ++(light ? t.BlackLightBishops : t.BlackDarkBishops); break;
            case 6: ++t.WhitePawns; break;
            case 12: ++t.BlackPawns; break;
            default: break;
        }
    }
    return t;
}

struct Verdict {
    std::string_view what;
    Placements placements;
    int expected;
    friend void PrintTo(const Verdict& v, std::ostream* out) { *out << v.what; }
};

class CheckPositionVerdict : public testing::TestWithParam<Verdict> {};

TEST_P(CheckPositionVerdict, FollowsTheLimits) {
    const Verdict& v = GetParam();
    EXPECT_EQ(Build(v.placements).CheckPosition(), v.expected) << v.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckPositionVerdict,
    testing::Values(
        Verdict{"empty board", {}, 0}, Verdict{"two kings", {{"e1", WK}, {"e8", BK}}, 1},
        Verdict{"second white king", {{"e1", WK}, {"e8", BK}, {"a1", WK}}, 0},
        Verdict{"no black king", {{"e1", WK}}, 0}, Verdict{"no white king", {{"e8", BK}}, 0},
        Verdict{"bishops on both colours", {{"e1", WK}, {"e8", BK}, {"c1", WB}, {"f1", WB}}, 1},
        Verdict{"two dark-square bishops", {{"e1", WK}, {"e8", BK}, {"a1", WB}, {"c1", WB}}, 0},
        Verdict{"two light-square black bishops", {{"e1", WK}, {"e8", BK}, {"a8", BB}, {"c8", BB}}, 0},
        Verdict{"eight pawns",
                {{"e1", WK}, {"e8", BK}, {"a2", WP}, {"b2", WP}, {"c2", WP}, {"d2", WP}, {"e2", WP},
                 {"f2", WP}, {"g2", WP}, {"h2", WP}},
                1},
        Verdict{"nine pawns",
                {{"e1", WK}, {"e8", BK}, {"a2", WP}, {"b2", WP}, {"c2", WP}, {"d2", WP}, {"e2", WP},
                 {"f2", WP}, {"g2", WP}, {"h2", WP}, {"a3", WP}},
                0},
        Verdict{"nine black pawns",
                {{"e1", WK}, {"e8", BK}, {"a7", BP}, {"b7", BP}, {"c7", BP}, {"d7", BP}, {"e7", BP},
                 {"f7", BP}, {"g7", BP}, {"h7", BP}, {"a6", BP}},
                0},
        Verdict{"three black knights", {{"e1", WK}, {"e8", BK}, {"a1", BN}, {"b1", BN}, {"c1", BN}}, 0},
        Verdict{"two knights, two rooks", {{"e1", WK}, {"e8", BK}, {"a1", WN}, {"b1", WN}, {"a8", BR}, {"h8", BR}}, 1},
        Verdict{"three white rooks", {{"e1", WK}, {"e8", BK}, {"a1", WR}, {"b1", WR}, {"c1", WR}}, 0},
        Verdict{"two white queens", {{"e1", WK}, {"e8", BK}, {"d1", WQ}, {"d2", WQ}}, 0},
        Verdict{"one queen each", {{"e1", WK}, {"e8", BK}, {"d1", WQ}, {"d8", BQ}}, 1},
        Verdict{"pawns on the end ranks, kings touching", {{"e1", WK}, {"e2", BK}, {"a8", WP}, {"h1", BP}}, 1},
        Verdict{"replacing a second king", {{"e1", WK}, {"e8", BK}, {"a1", WK}, {"a1", WR}}, 1}));

TEST(Tallies, ReplacingOtherColourMovesTheCount) {
    Position position = Build({{"a1", WR}});
    position.PlaceCode(At("a1"), BR);
    EXPECT_EQ(position.tallies().WhiteRooks, 0);
    EXPECT_EQ(position.tallies().BlackRooks, 1);
}

TEST(Tallies, SamePieceTwiceChangesNothing) {
    Position position = Build({{"e4", WQ}});
    const PieceTallies before = position.tallies();
    position.PlaceCode(At("e4"), WQ);
    EXPECT_EQ(position.tallies(), before);
    EXPECT_EQ(before.WhiteQueens, 1);
}

TEST(Tallies, BishopsSplitBySquareColour) {
    Position position = Build({{"f1", WB}, {"c1", WB}, {"c8", BB}});
    EXPECT_EQ(position.tallies().WhiteLightBishops, 1);
    EXPECT_EQ(position.tallies().WhiteDarkBishops, 1);
    EXPECT_EQ(position.tallies().BlackLightBishops, 1);
    position.EmptySquare(At("f1"));
    EXPECT_EQ(position.tallies().WhiteLightBishops, 0);
    EXPECT_EQ(position.tallies().WhiteDarkBishops, 1);
}

TEST(Tallies, EmptyingAnEmptySquareChangesNothing) {
    Position position = Build({{"e1", WK}});
    position.EmptySquare(At("e2"));
    EXPECT_EQ(position.tallies().WhiteKings, 1);
}

TEST(Tallies, AgreeWithTheBoardAfterManyEdits) {
    Position position;
    unsigned state = 12345;
    for (int edit = 0; edit < 5000; ++edit) {
        state = state * 1103515245u + 12345u;
        const Square square = SquareNumbered(static_cast<int>((state >> 8) % 64));
        const auto code = static_cast<PieceCode>((state >> 16) % 13);
        if (code == 0) {
            position.EmptySquare(square);
        } else {
            position.PlaceCode(square, code);
        }
        ASSERT_EQ(position.tallies(), CountBoard(position.board())) << "after edit " << edit;
    }
}

TEST(Tallies, ClearEmptiesBoardAndTallies) {
    Position position = Build({{"e1", WK}, {"e8", BK}, {"c1", WB}});
    position.Clear();
    EXPECT_EQ(position.board(), Board{});
    EXPECT_EQ(position.tallies(), PieceTallies{});
    EXPECT_EQ(position.CheckPosition(), 0);
}

TEST(Limits, NameTheBrokenLimit) {
    const Position position = Build({{"e1", WK}, {"e8", BK}, {"a1", BN}, {"b1", BN}, {"c1", BN}});
    const TallyLimit* broken = FirstBrokenLimit(position.tallies());
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->pieces, "black knights");
    EXPECT_EQ(broken->max, 2);
}

}  // namespace
