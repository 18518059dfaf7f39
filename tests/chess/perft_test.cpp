#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "chess/perft.h"
#include "model/game_fen.h"

using model::GameFenReading;
using model::ReadGameFen;
using model::Rules;

namespace {

struct PerftRow {
    std::string_view name;
    std::string_view fen;
    std::vector<std::uint64_t> leaves;  // at depth 1, 2, ...
};

// Published counts. Position 6 is the one of the published table, with
// Black's bishop on g4 and White's pawn on a3.
const std::vector<PerftRow> kPublished = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862}},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624}},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"position 4 mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
     {6, 264, 9467, 422333}},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890}},
};

chess::GameState StateOf(std::string_view fen) {
    const GameFenReading reading = ReadGameFen(fen);
    EXPECT_EQ(reading.fault, std::nullopt) << fen;
    return chess::GameState(reading.position);
}

TEST(Perft, MatchesThePublishedCounts) {
    for (const PerftRow& row : kPublished) {
        const chess::GameState state = StateOf(row.fen);
        for (std::size_t depth = 1; depth <= row.leaves.size(); ++depth) {
            EXPECT_EQ(chess::Perft(state, static_cast<int>(depth), Rules::Full), row.leaves[depth - 1])
                << row.name << " at depth " << depth;
        }
    }
}

TEST(Perft, DivideSplitsTheCountByFirstMove) {
    const chess::GameState state = StateOf(kPublished[1].fen);
    const std::vector<chess::DivideEntry> entries = chess::Divide(state, 2, Rules::Full);
    ASSERT_EQ(entries.size(), 48u);
    const std::uint64_t sum = std::accumulate(entries.begin(), entries.end(), std::uint64_t{0},
                                              [](std::uint64_t total, const chess::DivideEntry& e) {
                                                  return total + e.leaves;
                                              });
    EXPECT_EQ(sum, 2039u);
    EXPECT_EQ(chess::Perft(state, 0, Rules::Full), 1u);
}

}  // namespace
