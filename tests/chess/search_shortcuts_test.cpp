#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "analysis/move_writer.h"
#include "chess/game_state.h"
#include "chess/mate_finder.h"
#include "chess/zobrist.h"
#include "tests/chess/chess_fixtures.h"

using analysis::CoordinateText;

using model::King;
using model::Opponent;
using model::Rules;
using model::Side;

namespace {

// Castling of both sides, en passant, promotions with and without capture,
// rights lost to a capture on the rook's square, discovered checks.
constexpr std::string_view kRich[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 4 12",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/1P4P1/8/2pP4/8/8/1p4p1/R3K2R w KQkq c6 0 1",
    "4k3/8/8/8/8/8/8/R3K2R b KQ - 0 1",
};

template <class Visit>
void Walk(chess::GameState& state, int depth, const Visit& visit) {
    for (const chess::Move& move : LegalMoves(state, Rules::Full)) {
        const chess::GameState before = state;
        const chess::Undo undo = state.Make(move);
        visit(before, move, undo);
        if (depth > 1) Walk(state, depth - 1, visit);
        state.Unmake(move, undo);
    }
}

TEST(SearchShortcuts, KeptKeyIsTheKeyOfThePositionReached) {
    for (const std::string_view fen : kRich) {
        chess::GameState state = StateOf(fen);
        int moves = 0;
        Walk(state, 3, [&](const chess::GameState& before, const chess::Move& move, const chess::Undo&) {
            ++moves;
            ASSERT_EQ(state.Key(), chess::ZobristKey(state)) << FenOf(before) << " " << CoordinateText(move);
        });
        EXPECT_GT(moves, 500) << fen;
    }
}

// Whether a legal move of the side to move checks, told by playing them all.
bool SomeMoveChecks(chess::GameState& state) {
    for (const chess::Move& move : LegalMoves(state, Rules::Full)) {
        const chess::Undo undo = state.Make(move);
        const bool check = state.InCheck();
        state.Unmake(move, undo);
        if (check) return true;
    }
    return false;
}

template <Side Us>
bool MayCheck(const chess::GameState& state) {
    return chess::legal::CheckLines<Us>(state).MayCheck(state);
}

// Sparse positions, where often no man reaches a checking square.
constexpr std::string_view kSparse[] = {
    "8/8/3k4/8/8/2N5/1K6/8 w - - 0 1",      "7k/8/8/8/8/8/P7/K6B w - - 0 1",    "k7/8/1K6/8/8/8/6R1/8 b - - 0 1",
    "8/5k2/8/3p4/2P5/8/8/1K1B4 w - - 0 1",  "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1",  "8/8/8/4k3/8/8/2Q5/K7 w - - 0 1",
    "8/6k1/8/8/2b5/8/1PK5/8 b - - 0 1",     "3k4/8/3K4/8/8/8/8/7R w - - 0 1",
};

TEST(SearchShortcuts, NoCheckIsRuledOutWhileAMoveChecks) {
    int ruledOut = 0;
    int positions = 0;
    for (const auto& fens : {std::span<const std::string_view>(kRich), std::span<const std::string_view>(kSparse)}) {
        for (const std::string_view fen : fens) {
            chess::GameState state = StateOf(fen);
            Walk(state, 3, [&](const chess::GameState&, const chess::Move&, const chess::Undo&) {
                if (state.Pieces(Opponent(state.ToMove()), King) == 0) return;
                ++positions;
                const bool may = state.ToMove() == Side::White ? MayCheck<Side::White>(state) : MayCheck<Side::Black>(state);
                if (may) return;
                ++ruledOut;
                ASSERT_FALSE(SomeMoveChecks(state)) << FenOf(state);
            });
        }
    }
    EXPECT_GT(positions, 1000);
    EXPECT_GT(ruledOut, 100);
}

}  // namespace
