#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "chess/candidate_order.h"
#include "chess/mate_in_one.h"
#include "chess/move_generation.h"
#include "tests/chess/chess_fixtures.h"

using model::Rules;

namespace {

struct Legality {
    std::string_view fen;
    std::string_view move;
    bool legal;
};

const Legality kLegality[] = {
    // Taking en passant empties the rank between king and rook.
    {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "b5c6", false},
    {"8/8/8/1Pp4r/K7/8/8/7k w - c6 0 1", "b5c6", true},
    // Taking en passant removes the checking pawn.
    {"8/8/8/2pP4/3K4/8/8/7k w - c6 0 1", "d5c6", true},
    // A pinned pawn takes en passant along the pin, not across it.
    {"4r2k/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", false},
    {"1b5k/8/8/3pP3/8/8/7K/8 w - d6 0 1", "e5d6", true},
    // Castling: not out of, through or into check; a rook's square may be attacked.
    {"4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", "e1g1", false},
    {"4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", "e1g1", false},
    {"4k3/8/8/8/8/8/4r3/4K2R w K - 0 1", "e1g1", false},
    {"4k3/8/8/8/8/8/7r/4K2R w K - 0 1", "e1g1", true},
    {"4k3/8/8/8/8/n7/8/R3K3 w Q - 0 1", "e1c1", true},
    {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false},
    {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", "e1c1", false},
    // A pinned man moves only along the pin.
    {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false},
    {"4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2e7", true},
    {"4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2d2", false},
    // In double check only the king moves.
    {"4k3/8/8/8/1b6/8/4r3/R3K3 w - - 0 1", "a1e1", false},
    {"4k3/8/8/8/1b6/8/4r3/R3K3 w - - 0 1", "e1f1", true},
    // The king may not step along the checking line away from a slider.
    {"4k3/4r3/8/8/8/8/8/4K3 w - - 0 1", "e1e2", false},
    {"4k3/4r3/8/8/8/8/8/4K3 w - - 0 1", "e1d1", true},
};

TEST(MoveGeneration, SpecialMovesAndPins) {
    for (const Legality& row : kLegality) {
        const std::vector<std::string> names = MoveNames(LegalMoves(StateOf(row.fen), Rules::Full));
        EXPECT_EQ(std::ranges::count(names, row.move), row.legal ? 1 : 0) << row.fen << " " << row.move;
    }
}

struct Ordered {
    std::string_view fen;
    Rules rules;
    std::vector<std::string> moves;  // in candidate order
};

// White's men file by file from a8 to h1, each piece's directions from the
// h-file round clockwise, promotions queen first, the double step after the
// single one, castling after the king's steps.
const Ordered kOrdered[] = {
    {"4k3/2P5/8/8/8/8/3P4/4K2R w K - 0 1", Rules::Full,
     {"c7c8q", "c7c8r", "c7c8b", "c7c8n", "d2d3", "d2d4", "e1f1", "e1d1", "e1e2", "e1f2", "e1g1", "h1g1",
      "h1f1", "h1h2", "h1h3", "h1h4", "h1h5", "h1h6", "h1h7", "h1h8"}},
    {"4k3/2P5/8/8/8/8/3P4/4K2R w K - 0 1", Rules::Restricted,
     {"c7c8", "d2d3", "e1f1", "e1d1", "e1e2", "e1f2", "h1g1", "h1f1", "h1h2", "h1h3", "h1h4", "h1h5", "h1h6",
      "h1h7", "h1h8"}},
    {"r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1", Rules::Full,
     {"a1b1", "a1c1", "a1d1", "a1a2", "a1a3", "a1a4", "a1a5", "a1a6", "a1a7", "a1a8", "e5e6", "e5d6", "e1f1",
      "e1d1", "e1d2", "e1e2", "e1f2", "e1g1", "e1c1", "h1g1", "h1f1", "h1h2", "h1h3", "h1h4", "h1h5", "h1h6",
      "h1h7", "h1h8"}},
    {"1n1n4/2P5/8/8/8/8/8/K6k w - - 0 1", Rules::Full,
     {"a1b1", "a1a2", "a1b2", "c7c8q", "c7c8r", "c7c8b", "c7c8n", "c7d8q", "c7d8r", "c7d8b", "c7d8n", "c7b8q",
      "c7b8r", "c7b8b", "c7b8n"}},
};

TEST(MoveGeneration, CandidateOrderExtendedToSpecialMoves) {
    for (const Ordered& row : kOrdered) {
        const chess::GameState state = StateOf(row.fen);
        chess::MoveList moves = LegalMoves(state, row.rules);
        chess::SortInCandidateOrder(state, moves);
        EXPECT_EQ(MoveNames(moves), row.moves) << row.fen;
    }
}

TEST(MoveGeneration, MateStalemateAndCheck) {
    EXPECT_TRUE(chess::IsCheckmate(StateOf("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"), Rules::Full));
    EXPECT_FALSE(chess::IsStalemate(StateOf("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"), Rules::Full));
    EXPECT_TRUE(chess::IsStalemate(StateOf("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1"), Rules::Full));
    // The rook that castles gives check and mate.
    const chess::GameState castlingMates = StateOf("4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1");
    const chess::GameState castlingChecks = StateOf("5k2/8/8/8/8/8/8/4K2R w K - 0 1");
    const chess::MoveList moves = LegalMoves(castlingChecks, Rules::Full);
    const auto castle =
        std::find_if(moves.begin(), moves.end(), [](const chess::Move& m) { return m.Is(chess::kCastling); });
    ASSERT_NE(castle, moves.end());
    EXPECT_TRUE(chess::GivesCheck(castlingChecks, *castle));
    EXPECT_FALSE(chess::IsMate(castlingChecks, *castle, Rules::Full));
    EXPECT_EQ(chess::CountLegalMoves(castlingChecks, Rules::Full), static_cast<int>(moves.size()));
    chess::MoveList mates;
    chess::MatesInOne(castlingMates, Rules::Full, mates);
    EXPECT_EQ(MoveNames(mates), (std::vector<std::string>{"e1g1", "h1f1"}));
}

}  // namespace
