/*
 * Counts the move paths of a given length from well-known positions and compares them with
 * published totals, so a missing or extra move in the tree shows up as a wrong number. Each FEN is
 * parsed once and then counted at rising depths, and the first depth that fails tells how far down
 * the error lies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/legal_moves.h"

namespace {

using full_reference::ParseFen;
using full_reference::Perft;

struct PerftRow {
    const char* name;
    const char* fen;
    // The index is the depth less one: for the initial position counts[2] is 8902, the total at
    // depth 3.
    std::vector<std::uint64_t> counts;  // from depth 1 on
};

// The published counts of the standard perft positions, to depths that stay
// quick in a sanitizer build.
const std::vector<PerftRow> kPerftTable = {
    {"initial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902}},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039}},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812}},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486}},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079}},
};

TEST(FullReferencePerft, MatchesThePublishedCounts) {
    for (const PerftRow& row : kPerftTable) {
        const auto position = ParseFen(row.fen);
        ASSERT_TRUE(position) << row.name;
        for (std::size_t depth = 1; depth <= row.counts.size(); ++depth) {
            EXPECT_EQ(Perft(*position, static_cast<int>(depth)), row.counts[depth - 1])
                << row.name << " depth " << depth;
        }
    }
}

}  // namespace
