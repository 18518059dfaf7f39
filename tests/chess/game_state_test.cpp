#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>
#include <string_view>

#include "analysis/move_writer.h"
#include "chess/game_state.h"
#include "chess/zobrist.h"
#include "tests/chess/chess_fixtures.h"

using analysis::CoordinateText;

using model::Rules;

namespace {

struct Played {
    std::string_view before;
    std::string_view move;
    std::string_view after;
};

// Each kind of move once, with what it does to rights, the en-passant square and the clocks.
const Played kPlayed[] = {
    {"4k3/8/8/8/8/8/4P3/4K3 w - - 3 9", "e2e4", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 9"},
    {"4k3/8/8/8/8/8/8/R3K2R w KQ - 3 9", "e1g1", "4k3/8/8/8/8/8/8/R4RK1 b - - 4 9"},
    {"4k3/8/8/8/8/8/8/R3K2R w KQ - 3 9", "e1c1", "4k3/8/8/8/8/8/8/2KR3R b - - 4 9"},
    {"r3k2r/8/8/8/8/8/8/4K3 b kq - 3 9", "e8g8", "r4rk1/8/8/8/8/8/8/4K3 w - - 4 10"},
    {"r3k2r/8/8/8/8/8/8/4K3 b kq - 3 9", "e8c8", "2kr3r/8/8/8/8/8/8/4K3 w - - 4 10"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 9", "e5d6", "4k3/8/3P4/8/8/8/8/4K3 b - - 0 9"},
    {"4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 9", "d4e3", "4k3/8/8/8/8/4p3/8/4K3 w - - 0 10"},
    {"1n2k3/2P5/8/8/8/8/8/4K3 w - - 5 9", "c7b8n", "1N2k3/8/8/8/8/8/8/4K3 b - - 0 9"},
    {"4k3/8/8/8/8/8/2p5/1N2K3 b - - 5 9", "c2c1q", "4k3/8/8/8/8/8/8/1Nq1K3 w - - 0 10"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9", "a1a8", "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 9"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9", "h1h2", "r3k2r/8/8/8/8/8/7R/R3K3 b Qkq - 4 9"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9", "e1e2", "r3k2r/8/8/8/8/8/4K3/R6R b kq - 4 9"},
};

chess::Move MoveNamed(const chess::GameState& state, std::string_view name) {
    const chess::MoveList moves = LegalMoves(state, Rules::Full);
    const auto found =
        std::find_if(moves.begin(), moves.end(), [&](const chess::Move& m) { return CoordinateText(m) == name; });
    EXPECT_NE(found, moves.end()) << name;
    return found != moves.end() ? *found : chess::Move{};
}

TEST(GameState, MakePlaysEachKindOfMove) {
    for (const Played& played : kPlayed) {
        chess::GameState state = StateOf(played.before);
        const chess::Move move = MoveNamed(state, played.move);
        state.Make(move);
        EXPECT_EQ(FenOf(state), played.after) << played.before << " " << played.move;
    }
}

// Every move to depth three of positions full of special moves, taken back.
TEST(GameState, UnmakeRestoresThePositionExactly) {
    for (const std::string_view fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                       "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 4 12",
                                       "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        chess::GameState state = StateOf(fen);
        const chess::GameState start = state;
        int played = 0;
        const auto walk = [&](const auto& self, int depth) -> void {
            const chess::MoveList moves = LegalMoves(state, Rules::Full);
            for (const chess::Move& move : moves) {
                const chess::GameState before = state;
                const chess::Undo undo = state.Make(move);
                ++played;
                if (depth > 1) self(self, depth - 1);
                state.Unmake(move, undo);
                ASSERT_EQ(state, before) << FenOf(before) << " " << CoordinateText(move);
            }
        };
        walk(walk, 3);
        EXPECT_EQ(state, start);
        EXPECT_GT(played, 1000) << fen;
    }
}

TEST(GameState, GamePositionRoundTrip) {
    for (const Played& played : kPlayed) {
        EXPECT_EQ(FenOf(StateOf(played.before)), played.before);
    }
}

// A pass leaves the men, rights and clocks and hands the move over with no
// capture en passant open: the position a FEN with the other side to move
// and no e.p. square gives.
TEST(GameState, MakeNullPassesAndUnmakeNullTakesItBack) {
    const struct {
        std::string_view before;
        std::string_view after;
    } kPasses[] = {
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3 0 9", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 9"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 9"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 12", "4k3/8/8/3pP3/8/8/8/4K3 b - - 0 12"},
    };
    for (const auto& pass : kPasses) {
        chess::GameState state = StateOf(pass.before);
        const chess::GameState start = state;
        const chess::Undo undo = state.MakeNull();
        EXPECT_EQ(state, StateOf(pass.after)) << pass.before;
        state.UnmakeNull(undo);
        EXPECT_EQ(state, start) << pass.before;
    }
}

// Random lines of moves, passes and take-backs from positions full of
// special moves: the kept key is always the one worked out from the men,
// and taking everything back gives the start exactly.
TEST(GameState, KeptKeyFollowsMovesPassesAndTakeBacks) {
    std::mt19937 random(20270103);
    struct Step {
        chess::Move move;
        chess::Undo undo;
        bool pass;
    };
    for (const std::string_view fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                       "r3k2r/1P4P1/8/2pP4/8/8/1p4p1/R3K2R w KQkq c6 0 1",
                                       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"}) {
        chess::GameState state = StateOf(fen);
        const chess::GameState start = state;
        std::vector<Step> line;
        for (int step = 0; step < 3000; ++step) {
            const int choice = static_cast<int>(random() % 10);
            const chess::MoveList moves = LegalMoves(state, Rules::Full);
            // A pass only out of check, so that no king can be taken; at a
            // mate or stalemate the line goes back.
            const bool mayPass = !state.InCheck();
            if ((choice < 3 || (moves.empty() && !mayPass)) && !line.empty()) {
                const Step last = line.back();
                line.pop_back();
                if (last.pass) {
                    state.UnmakeNull(last.undo);
                } else {
                    state.Unmake(last.move, last.undo);
                }
            } else if (mayPass && (choice == 3 || moves.empty())) {
                line.push_back({chess::Move{}, state.MakeNull(), true});
            } else {
                const chess::Move move = moves[random() % moves.size()];
                line.push_back({move, state.Make(move), false});
            }
            ASSERT_EQ(state.Key(), chess::ZobristKey(state)) << FenOf(state) << " after step " << step;
        }
        for (; !line.empty(); line.pop_back()) {
            if (line.back().pass) {
                state.UnmakeNull(line.back().undo);
            } else {
                state.Unmake(line.back().move, line.back().undo);
            }
        }
        EXPECT_EQ(state, start) << fen;
    }
}

}  // namespace
