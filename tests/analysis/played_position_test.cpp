#include <gtest/gtest.h>

#include "model/game_fen.h"
#include "analysis/played_position.h"

using analysis::Played;
using analysis::SolutionMove;

using model::GameFenReading;
using model::King;
using model::Knight;
using model::MakeSquare;
using model::Pawn;
using model::PieceKindCode;
using model::ReadGameFen;
using model::Rook;
using model::Square;
using model::WriteGameFen;

namespace {

struct PlayedCase {
    const char* name;
    const char* before;
    SolutionMove move;
    const char* after;
};

Square At(const char* name) { return MakeSquare(name[0] - 'a', name[1] - '1'); }

enum Flag { kPlain = 0, kCapture = 1, kEnPassant = 2, kCastling = 4 };

SolutionMove Move(const char* from, const char* to, PieceKindCode piece, int flags = kPlain,
                  std::optional<PieceKindCode> promotion = std::nullopt) {
    SolutionMove move;
    move.from = At(from);
    move.to = At(to);
    move.piece = piece;
    move.promotion = promotion;
    move.capture = (flags & kCapture) != 0;
    move.enPassant = (flags & kEnPassant) != 0;
    move.castling = (flags & kCastling) != 0;
    return move;
}

void PrintTo(const PlayedCase& c, std::ostream* out) { *out << c.name; }


const PlayedCase kCases[] = {
    {"short castling moves the rook and ends White's rights", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 7",
     Move("e1", "g1", King, kCastling), "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 4 7"},
    {"long castling for Black", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 7",
     Move("e8", "c8", King, kCastling), "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 1 8"},
    {"a rook taken on its home square loses its right", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     Move("h1", "h8", Rook, kCapture), "r3k2R/8/8/8/8/8/8/R3K3 b Qq - 0 1"},
    {"a double step leaves its e.p. square", "4k3/8/8/3p4/8/8/4P3/4K3 w - - 5 20",
     Move("e2", "e4", Pawn), "4k3/8/8/3p4/4P3/8/8/4K3 b - e3 0 20"},
    {"e.p. takes the pawn that passed", "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 20",
     Move("d4", "e3", Pawn, kCapture | kEnPassant),
     "4k3/8/8/8/8/4p3/8/4K3 w - - 0 21"},
    {"a promotion puts the new piece there", "1n2k3/P7/8/8/8/8/8/4K3 w - - 2 9",
     Move("a7", "b8", Pawn, kCapture, Knight),
     "1N2k3/8/8/8/8/8/8/4K3 b - - 0 9"},
};

class PlayedTest : public testing::TestWithParam<PlayedCase> {};

TEST_P(PlayedTest, GivesTheGamesNextPosition) {
    const PlayedCase& c = GetParam();
    const GameFenReading before = ReadGameFen(c.before);
    ASSERT_EQ(before.fault, std::nullopt);
    EXPECT_EQ(WriteGameFen(Played(before.position, c.move)), c.after);
}

INSTANTIATE_TEST_SUITE_P(Moves, PlayedTest, testing::ValuesIn(kCases));

}  // namespace
