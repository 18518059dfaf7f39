#include <gtest/gtest.h>

#include <vector>

#include "analysis/solution_search.h"
#include "model/game_fen.h"

using analysis::AnalyseSolution;
using analysis::PlayTree;

using model::ReadGameFen;
using model::Rules;

namespace {

// White has 3 king moves, 13 rook moves and 18 queen moves.
constexpr const char* kPosition = "1k6/8/K1R5/8/8/8/8/7Q w - - 0 1";

TEST(AnalysisProgress, HearsEveryFirstMoveAndTheEnd) {
    std::vector<int> judged;
    const std::optional<PlayTree> solution =
        AnalyseSolution(ReadGameFen(kPosition).position, {.rules = Rules::Full,
                                                          .maxRefutations = 1,
                                                          .onProgress = [&](int done, int total) {
                                                              EXPECT_EQ(total, 34);
                                                              judged.push_back(done);
                                                              return true;
                                                          }});
    ASSERT_TRUE(solution);
    ASSERT_EQ(judged.size(), 35u);
    for (int n = 0; n <= 34; ++n) EXPECT_EQ(judged[static_cast<std::size_t>(n)], n);
}

TEST(AnalysisProgress, StopsWhenAskedTo) {
    int calls = 0;
    const std::optional<PlayTree> solution =
        AnalyseSolution(ReadGameFen(kPosition).position, {.rules = Rules::Full,
                                                          .maxRefutations = 1,
                                                          .onProgress = [&](int done, int) {
                                                              ++calls;
                                                              return done < 5;
                                                          }});
    EXPECT_FALSE(solution);
    EXPECT_EQ(calls, 6);
}

}  // namespace
