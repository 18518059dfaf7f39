#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/full_reference/fen.h"

namespace {

using full_reference::ParseFen;

TEST(FullReferenceFen, SixFieldsReadBackAsWritten) {
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 31", "r3k2r/8/8/8/4Pp2/8/8/R3K2R b Qk e3 12 40"}) {
        const auto position = ParseFen(fen);
        ASSERT_TRUE(position) << fen;
        EXPECT_EQ(full_reference::ToFen(*position), fen);
    }
}

TEST(FullReferenceFen, PlacementAloneIsWhiteToMoveWithoutRights) {
    const auto position = ParseFen("r3k2r/8/8/8/8/8/8/R3K2R");
    ASSERT_TRUE(position);
    EXPECT_EQ(full_reference::ToFen(*position), "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1");
    EXPECT_EQ(position->squares[0], 'R');
    EXPECT_EQ(position->squares[60], 'k');
}

TEST(FullReferenceFen, MalformedGivesNothing) {
    const std::vector<std::string> malformed = {
        "",
        "8/8/8/8/8/8/8",                    // seven ranks
        "8/8/8/8/8/8/8/8/8",                // nine ranks
        "8/8/8/8/8/8/8/7",                  // a short rank
        "8/8/8/8/8/8/8/K8",                 // a long rank
        "8/8/8/8/8/8/8/7x",                 // no such man
        "8/8/8/8/8/8/8/8 w",                // two fields
        "8/8/8/8/8/8/8/8 x - - 0 1",        // no such side
        "8/8/8/8/8/8/8/8 w KK - 0 1",       // a right twice
        "8/8/8/8/8/8/8/8 w qK - 0 1",       // rights out of order
        "8/8/8/8/8/8/8/8 w KQkq e3 0 1",    // en passant on the mover's side
        "8/8/8/8/8/8/8/8 b - e6 0 1",       // the same for Black
        "8/8/8/8/8/8/8/8 w - i6 0 1",       // no such file
        "8/8/8/8/8/8/8/8 w - - -1 1",       // a negative clock
        "8/8/8/8/8/8/8/8 w - - 0 x",        // no number
        "8/8/8/8/8/8/8/8 w - - 0 1 extra",  // seven fields
    };
    for (const std::string& fen : malformed) EXPECT_FALSE(ParseFen(fen)) << '"' << fen << '"';
}

}  // namespace
