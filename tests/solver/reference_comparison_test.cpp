#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/reference/mate_in_two.h"
#include "tests/reference/random_positions.h"
#include "tests/solver/solver_fixtures.h"

namespace {

KeyMove AsKeyMove(const reference::Move& move) {
    return {move.fromFile, 9 - move.fromRank, move.toFile, 9 - move.toRank};
}

// Where a White move stands in the solver's candidate order: the mover's
// list entry, its direction number and the steps along it.
std::tuple<int, int, int> CandidateRank(const MateInTwoSolver& solver, const KeyMove& move) {
    const SearchPosition& position = solver.Position();
    const std::string from = SquareName(move.fromX, move.fromY);
    const std::int16_t entry = WhiteEntryOn(position, from);
    const auto [direction, step] = CandidateTo(position, entry, SquareName(move.toX, move.toY));
    return {entry, direction, step};
}

TEST(ReferenceComparison, SolverAgreesOnGeneratedPositions) {
    NoProgress progress;
    MateInTwoSolver solver(kSlovakWords, progress);
    int withKey = 0;
    const std::vector<Board> positions = reference::RandomPositions(20261222, 400);
    ASSERT_EQ(positions.size(), 400u);
    for (std::size_t n = 0; n < positions.size(); ++n) {
        const Board& board = positions[n];
        const std::vector<reference::Move> keys = reference::MateInTwoKeys(board);
        solver.SetUpSearch(board);
        EXPECT_TRUE(MatchesBoard(solver.Position(), board)) << "position " << n;
        if (keys.empty()) {
            EXPECT_EQ(solver.Solution(), "") << "position " << n << " has no key, solver says " << solver.Solution();
            continue;
        }
        ++withKey;
        ASSERT_NE(solver.Solution(), "") << "position " << n << ", reference key " << MoveName(AsKeyMove(keys[0]));
        const auto first = std::min_element(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
            return CandidateRank(solver, AsKeyMove(a)) < CandidateRank(solver, AsKeyMove(b));
        });
        EXPECT_EQ(MoveName(solver.Key()), MoveName(AsKeyMove(*first))) << "position " << n;
    }
    EXPECT_GT(withKey, 40);
    EXPECT_LT(withKey, 360);
}

}  // namespace
