/*
 * Checks the reference's list of legal moves, and its playing of a move, on tables of small
 * positions. Each FEN is parsed by At; the move is then either looked up in the generated list by
 * IsLegal or carried out by Play, whose result is written back as a FEN and compared whole. Moves
 * are plain coordinate text throughout, with a letter added for a promotion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/legal_moves.h"

namespace {

using full_reference::LegalMoves;
using full_reference::ParseFen;
using full_reference::Play;
using full_reference::Position;
using full_reference::Rules;

// Reports a FEN that does not parse and still returns a default Position, so the rows after it run
// as well.
Position At(const std::string& fen) {
    const auto position = ParseFen(fen);
    EXPECT_TRUE(position) << fen;
    return position.value_or(Position{});
}

// The match is on the exact text, so a7b8 is not found where the list holds a7b8q. A misspelt move
// also counts as not legal, which means that a row expecting false would pass with a typing error
// in it.
bool IsLegal(const std::string& fen, const std::string& move, Rules rules = Rules::Full) {
    const std::vector<std::string> moves = LegalMoves(At(fen), rules);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

struct LegalityRow {
    const char* what;
    const char* fen;
    const char* move;
    bool legal;
};

// Many rows come in pairs that differ in one detail, so the result hangs on that detail. With the
// king on a5 and a rook on h5, b5xc6 clears both b5 and c5 and opens the rank; a knight on e5
// keeps it shut. Castling long passes e1, d1 and c1 only, so b1 may be attacked but must be empty.
// In the last row the rook on a1 and the bishop on b4 both give check, so taking the bishop leaves
// the rook's check.
const std::vector<LegalityRow> kLegalityTable = {
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
    {"en passant only onto the FEN's square", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6", false},
    {"en passant only behind a pawn", "4k3/8/8/3bP3/8/8/8/4K3 w - d6 0 1", "e5d6", false},
    {"en passant uncovering a rank check", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "b5c6", false},
    {"en passant with the rank still shut", "8/8/8/KPp1n2r/8/8/8/7k w - c6 0 1", "b5c6", true},
    {"en passant taking the checking pawn", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true},
    {"en passant by a diagonally pinned pawn", "8/8/2k5/8/3Pp3/8/8/4K2B b - d3 0 1", "e4d3", false},
    {"castling short", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
    {"castling long", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
    {"castling through an attacked square", "4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1g1", false},
    {"castling long past the attacked square", "4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1c1", true},
    {"castling onto an attacked square", "4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", "e1g1", false},
    {"castling out of check", "4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", "e1c1", false},
    {"castling long with b1 attacked only", "4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", "e1c1", true},
    {"castling long with b1 taken", "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "e1c1", false},
    {"castling without the right", "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", "e1g1", false},
    {"castling with the rook gone", "4k3/8/8/8/8/8/8/R3K3 w KQ - 0 1", "e1g1", false},
    {"castling with a bishop in the rook's place", "4k3/8/8/8/8/8/8/R3K2B w KQ - 0 1", "e1g1", false},
    {"black castling short", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", true},
    {"black castling long with b8 attacked only", "r3k2r/8/N7/8/8/8/8/4K3 b kq - 0 1", "e8c8", true},
    {"black castling long through d8", "r3k2r/8/2N5/8/8/8/8/4K3 b kq - 0 1", "e8c8", false},
    {"promotion with capture", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", true},
    {"promotion with capture, queen", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8q", true},
    {"promotion only with a letter", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8", false},
    {"black promotion", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1r", true},
    {"promotion onto a man", "n3k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", false},
    {"pinned knight", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false},
    {"pinned bishop along its pin", "4k3/8/8/8/7q/8/5B2/4K3 w - - 0 1", "f2g3", true},
    {"pinned bishop taking its pinner", "4k3/8/8/8/7q/8/5B2/4K3 w - - 0 1", "f2h4", true},
    {"pinned bishop off its pin", "4k3/8/8/8/7q/8/5B2/4K3 w - - 0 1", "f2e3", false},
    {"pinned pawn stepping along the file", "4k3/4r3/8/8/8/8/4P3/4K3 w - - 0 1", "e2e4", true},
    {"pinned pawn taking off the file", "4k3/4r3/8/8/8/3b4/4P3/4K3 w - - 0 1", "e2d3", false},
    {"double step over a man", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false},
    {"double step onto a man", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e4", false},
    {"double step from the third rank", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", false},
    {"king stepping along the checking line", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1f1", false},
    {"double check answered by taking one checker", "4k3/8/8/8/1b6/8/2N5/r3K3 w - - 0 1", "c2b4", false},
};

TEST(FullReferenceLegality, SpecialAndPinnedMoves) {
    for (const LegalityRow& row : kLegalityTable) {
        EXPECT_EQ(IsLegal(row.fen, row.move), row.legal) << row.what << ": " << row.move << " in " << row.fen;
    }
}

// The knight on e2 shields the king from the rook on e7 and has no move along the file, so just
// the king's four free neighbours remain. The comparison also fixes the order of the list, which
// here is alphabetical.
TEST(FullReferenceLegality, PinnedKnightLeavesTheKingItsOwnMoves) {
    EXPECT_EQ(LegalMoves(At("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1")),
              (std::vector<std::string>{"e1d1", "e1d2", "e1f1", "e1f2"}));
}

// Both positions are full six-field FENs, so a row also covers what a move must leave alone. After
// h1h4 the rights go from KQkq to Qkq and the halfmove clock from 0 to 1, while the move number
// stays 1 because Black has yet to reply.
struct PlayRow {
    const char* what;
    const char* before;
    const char* move;
    const char* after;
};

// After each move: men moved and taken, castling rights, en-passant square, clocks.
const std::vector<PlayRow> kPlayTable = {
    {"double step sets the square passed", "4k3/8/8/8/8/8/4P3/4K3 w - - 3 9", "e2e4",
     "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 9"},
    {"en passant takes the pawn beside", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6",
     "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1"},
    {"castling short moves the rook", "4k3/8/8/8/8/8/8/R3K2R w KQ - 5 1", "e1g1", "4k3/8/8/8/8/8/8/R4RK1 b - - 6 1"},
    {"black castling long moves the rook", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 4", "e8c8",
     "2kr3r/8/8/8/8/8/8/4K3 w - - 1 5"},
    {"promotion with capture", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", "1N2k3/8/8/8/8/8/8/4K3 b - - 0 1"},
    {"rook move loses its right only", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h4",
     "r3k2r/8/8/8/7R/8/8/R3K3 b Qkq - 1 1"},
    {"taking a rook at home takes its right", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a1",
     "4k2r/8/8/8/8/8/8/r3K2R w Kk - 0 2"},
    {"a pawn without a letter stays a pawn", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8",
     "P3k3/8/8/8/8/8/8/4K3 b - - 0 1"},
};

TEST(FullReferencePlay, UpdatesMenRightsAndClocks) {
    for (const PlayRow& row : kPlayTable) {
        // The last row needs Play to accept a7a8 without a letter, a form that the full rules do
        // not list for a pawn reaching the last rank.
        EXPECT_EQ(full_reference::ToFen(Play(At(row.before), row.move)), row.after) << row.what;
    }
}

// Covers two kinds of refusal: a well-formed move by a pinned knight, and a text too short to name
// two squares.
TEST(FullReferencePlay, RefusesAMoveThatIsNotLegal) {
    const Position start = At("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1");
    EXPECT_THROW(Play(start, "e2c3"), std::invalid_argument);
    EXPECT_THROW(Play(start, "e1"), std::invalid_argument);
}

// A right lost when the rook was taken stays lost when another rook comes home.
TEST(FullReferencePlay, CastlingRightLostWithTheTakenRook) {
    // The same placement with the right still present must allow castling; otherwise its absence
    // at the end would prove nothing about the right.
    EXPECT_TRUE(IsLegal("4k2r/8/8/8/8/8/8/3K4 b k - 0 1", "e8g8"));
    Position position = At("4k2r/6B1/8/7r/8/8/8/4K3 w k - 0 1");
    // The bishop takes the rook on h8, which ends Black's right, and the rook from h5 takes back,
    // so a black rook stands on h8 again. The king's step to d1 gives Black the move with e8 and
    // h8 looking ready to castle.
    for (const char* move : {"g7h8", "h5h8", "e1d1"}) position = Play(position, move);
    EXPECT_EQ(full_reference::ToFen(position), "4k2r/8/8/8/8/8/8/3K4 b - - 1 2");
    const std::vector<std::string> moves = LegalMoves(position);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "e8g8"), 0);
}

}  // namespace
