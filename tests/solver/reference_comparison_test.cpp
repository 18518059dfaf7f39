#include <gtest/gtest.h>

#include <vector>

#include "tests/reference/mate_in_two.h"
#include "tests/reference/random_positions.h"
#include "tests/solver/solver_fixtures.h"

namespace {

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
        EXPECT_EQ(MoveName(solver.Key()), MoveName(FirstInCandidateOrder(solver.Position(), keys)))
            << "position " << n;
    }
    EXPECT_GT(withKey, 40);
    EXPECT_LT(withKey, 360);
}

}  // namespace
