#include <gtest/gtest.h>

#include "solver/attack_tests.h"
#include "tests/solver/solver_fixtures.h"

namespace {

struct OnBoardCase {
    int x;
    int y;
    bool on;
};

void PrintTo(const OnBoardCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class OnBoardTest : public ::testing::TestWithParam<OnBoardCase> {};

TEST_P(OnBoardTest, OnlyFilesAndRowsOneToEight) {
    EXPECT_EQ(OnBoard(GetParam().x, GetParam().y), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Squares, OnBoardTest,
                         ::testing::Values(OnBoardCase{0, 5, false}, OnBoardCase{9, 5, false},
                                           OnBoardCase{5, 0, false}, OnBoardCase{5, 9, false},
                                           OnBoardCase{-3, 12, false}, OnBoardCase{1, 1, true},
                                           OnBoardCase{8, 8, true}, OnBoardCase{1, 8, true},
                                           OnBoardCase{8, 1, true}));

struct AttackCase {
    std::string_view what;
    std::string_view fen;
    bool whiteAttacked;
    bool blackAttacked;
};

void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.what; }

class KingAttackedTest : public ::testing::TestWithParam<AttackCase> {};

TEST_P(KingAttackedTest, BothSides) {
    const AttackCase& c = GetParam();
    SearchPosition position;
    BuildSearchPosition(BoardFromFen(c.fen), position);
    EXPECT_EQ(KingAttacked(position, kWhiteSide), c.whiteAttacked) << c.what;
    EXPECT_EQ(KingAttacked(position, kBlackSide), c.blackAttacked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, KingAttackedTest,
    ::testing::Values(
        AttackCase{"rook a1 on king a8, open file", "k7/8/8/8/8/8/8/R3K3", false, true},
        AttackCase{"rook blocked by own piece on a4", "k7/8/8/8/P7/8/8/R3K3", false, false},
        AttackCase{"rook blocked by the king's own piece on a4", "k7/8/8/8/p7/8/8/R3K3", false, false},
        AttackCase{"bishop blocked by own piece", "7k/8/8/8/3N4/8/8/B3K3", false, false},
        AttackCase{"bishop open diagonal", "7k/8/8/8/8/8/8/B3K3", false, true},
        AttackCase{"queen along a rank", "Q6k/8/8/8/8/8/8/4K3", false, true},
        AttackCase{"knight", "7k/8/6N1/8/8/8/8/4K3", false, true},
        AttackCase{"knight does not slide", "7k/8/8/5N2/8/8/8/4K3", false, false},
        AttackCase{"white pawn e4 attacks d5", "8/8/8/3k4/4P3/8/8/4K3", false, true},
        AttackCase{"white pawn e4 attacks f5", "8/8/8/5k2/4P3/8/8/4K3", false, true},
        AttackCase{"white pawn e4 not e5", "8/8/8/4k3/4P3/8/8/4K3", false, false},
        AttackCase{"white pawn does not attack backwards", "8/8/8/8/4P3/3k4/8/4K3", false, false},
        AttackCase{"black pawn e5 attacks d4", "4k3/8/8/4p3/3K4/8/8/8", true, false},
        AttackCase{"black pawn e5 attacks f4", "4k3/8/8/4p3/5K2/8/8/8", true, false},
        AttackCase{"black pawn e5 not e4", "4k3/8/8/4p3/4K3/8/8/8", false, false},
        AttackCase{"neighbouring kings attack each other", "8/8/8/3k4/3K4/8/8/8", true, true},
        AttackCase{"a knight pinned to its king still gives check", "4r3/8/8/8/5k2/8/4N3/4K3", false, true}));

// A captured entry keeps its square; it must not attack from there.
TEST(KingAttacked, CapturedAttackerDoesNotAttack) {
    SearchPosition position;
    BuildSearchPosition(BoardFromFen("k7/8/8/8/8/8/8/R3K3"), position);
    ASSERT_TRUE(KingAttacked(position, kBlackSide));
    PieceEntry& rook = position.Pieces[kWhiteSide][1];
    ASSERT_EQ(rook.Kind, RookKind);
    // A Black knight took it there.
    rook.Alive = 0;
    const std::int16_t knight = ++position.PieceCount[kBlackSide];
    position.Pieces[kBlackSide][knight] = PieceEntry{.X = rook.X, .Y = rook.Y, .Kind = KnightKind, .Alive = 1};
    position.SquareMap[rook.X][rook.Y] = kBlackSide;
    position.SquareEntry[rook.X][rook.Y] = knight;
    position.Framed[FramedIndex(rook.X, rook.Y)] = FramedPiece(kBlackSide, KnightKind);
    EXPECT_FALSE(KingAttacked(position, kBlackSide));
}

// The bishop on h1 still reaches a8 after the rook has taken the king there.
TEST(KingAttacked, CapturedKingIsNeverAttacked) {
    SearchPosition position;
    BuildSearchPosition(BoardFromFen("k7/8/8/8/8/8/8/R3K2B"), position);
    PieceEntry& king = position.Pieces[kBlackSide][1];
    PieceEntry& rook = position.Pieces[kWhiteSide][1];
    ASSERT_EQ(king.Kind, KingKind);
    ASSERT_EQ(rook.Kind, RookKind);
    position.SquareMap[rook.X][rook.Y] = kEmptySquare;
    position.SquareEntry[rook.X][rook.Y] = 0;
    position.Framed[FramedIndex(rook.X, rook.Y)] = kFramedEmpty;
    king.Alive = 0;
    rook.X = king.X;
    rook.Y = king.Y;
    position.SquareMap[king.X][king.Y] = kWhiteSide;
    position.SquareEntry[king.X][king.Y] = 1;
    position.Framed[FramedIndex(king.X, king.Y)] = FramedPiece(kWhiteSide, RookKind);
    EXPECT_FALSE(KingAttacked(position, kBlackSide));
}

}  // namespace
