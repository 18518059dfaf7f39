#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chess/mate_in_one.h"
#include "chess/mate_in_two.h"
#include "chess/move_generation.h"
#include "chess/perft.h"
#include "testkit/full_positions/full_positions.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/legal_moves.h"
#include "testkit/full_reference/whole_solution.h"
#include "tests/chess/chess_fixtures.h"
#include "tests/full_reference/build_speed.h"

using model::Rules;

// The core against the plain full-rules reference on generated positions
// with castling rights, en-passant squares, promotions, pins and checks.
namespace {

full_reference::Position ReferencePosition(const std::string& fen) {
    const std::optional<full_reference::Position> position = full_reference::ParseFen(fen);
    EXPECT_TRUE(position.has_value()) << fen;
    return position.value_or(full_reference::Position{});
}

std::vector<std::string> SortedNames(const chess::MoveList& moves) {
    std::vector<std::string> names = MoveNames(moves);
    std::ranges::sort(names);
    return names;
}

full_reference::Rules ReferenceRules(Rules rules) {
    return rules == Rules::Full ? full_reference::Rules::Full : full_reference::Rules::Restricted;
}

TEST(FullReferenceMatch, LegalMovesAndPerftOfGeneratedPositions) {
    const std::vector<std::string> fens = full_positions::EitherSideToMovePositions(full_positions::kTestSeed, 300);
    ASSERT_EQ(fens.size(), 300u);
    int enPassant = 0;
    int castling = 0;
    int promotions = 0;
    for (const std::string& fen : fens) {
        const chess::GameState state = StateOf(fen);
        const full_reference::Position position = ReferencePosition(fen);
        for (const Rules rules : {Rules::Full, Rules::Restricted}) {
            const chess::MoveList moves = LegalMoves(state, rules);
            const std::vector<std::string> reference = full_reference::LegalMoves(position, ReferenceRules(rules));
            EXPECT_EQ(SortedNames(moves), reference) << fen;
            // Counted without a list, as perft's last ply counts.
            EXPECT_EQ(chess::CountLegalMoves(state, rules), static_cast<int>(reference.size())) << fen;
            if (rules == Rules::Full) {
                for (const chess::Move& move : moves) {
                    enPassant += move.Is(chess::kEnPassant) ? 1 : 0;
                    castling += move.Is(chess::kCastling) ? 1 : 0;
                    promotions += move.promotion != 0 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(enPassant, 10);
    EXPECT_GT(castling, 20);
    EXPECT_GT(promotions, 20);
    // Deeper on fewer, the reference being slow.
    for (std::size_t n = 0; n < fens.size(); n += kOptimisedBuild ? 5 : 15) {
        EXPECT_EQ(chess::Perft(StateOf(fens[n]), 3, Rules::Full), full_reference::Perft(ReferencePosition(fens[n]), 3))
            << fens[n];
    }
}

// Set-ups the editor allows and a game does not: Black in check with White
// to move (so that White may take the king and Black plays on without one),
// kings side by side, pawns on the first and the last rank.
TEST(FullReferenceMatch, RestrictedMovesOfOddSetUps) {
    for (const std::string_view fen : {"k7/8/1K6/8/8/8/8/R7", "k7/1p6/1K6/8/8/8/8/R6r", "1k6/8/1K6/4B3/8/8/8/3R4",
                                  "7k/8/5KN1/8/8/8/8/1R5r", "kK6/8/8/8/8/8/8/7R", "P6k/8/6K1/8/8/8/8/p5Q1",
                                  "7k/5K2/8/8/8/8/8/PPP4p", "4k3/3P4/8/8/8/8/8/p3K3", "rnbqkbnr/8/8/8/8/8/8/RNBQKBNR",
                                  "8/8/8/3kK3/8/8/pp6/PP6"}) {
        const chess::GameState state = StateOf(fen);
        const full_reference::Position position = ReferencePosition(std::string(fen));
        EXPECT_EQ(SortedNames(LegalMoves(state, Rules::Restricted)),
                  full_reference::LegalMoves(position, full_reference::Rules::Restricted))
            << fen;
        EXPECT_EQ(chess::Perft(state, 3, Rules::Restricted),
                  full_reference::Perft(position, 3, full_reference::Rules::Restricted))
            << fen;
    }
}

TEST(FullReferenceMatch, MateInTwoKeysOfGeneratedPositions) {
    // A sample where the build is not optimised, the reference being slow.
    const int count = kOptimisedBuild ? 300 : 100;
    const std::vector<std::string> fens = full_positions::MateInTwoPositions(full_positions::kTestSeed, count);
    int withKey = 0;
    for (const std::string& fen : fens) {
        const chess::GameState state = StateOf(fen);
        const full_reference::WholeSolution solution =
            full_reference::Solve(ReferencePosition(fen), full_reference::Rules::Full, 0);
        chess::MoveList found;
        chess::MateInTwoKeys(state, Rules::Full, found);
        EXPECT_EQ(SortedNames(found), solution.keys) << fen;
        chess::MatesInOne(state, Rules::Full, found);
        EXPECT_EQ(SortedNames(found), solution.mateInOneKeys) << fen;
        if (!solution.keys.empty()) ++withKey;
    }
    EXPECT_GT(withKey, count / 30);
}

}  // namespace
