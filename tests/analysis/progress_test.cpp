#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "analysis/problem_search.h"
#include "analysis/solution_search.h"
#include "model/game_fen.h"

using analysis::AnalyseSolution;
using analysis::PlayTree;
using analysis::ProblemOptions;
using analysis::SolveHelp;

using model::ReadGameFen;
using model::ReadStipulation;
using model::Rules;
using model::Stipulation;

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

struct HelpCase {
    const char* fen;
    const char* stipulation;
};

// Black's queen has many first moves; White's first in the h#n.5.
constexpr HelpCase kHelpCases[] = {
    {"4k3/8/8/8/3q4/8/8/7K b - - 0 1", "h#2"},
    {"4k3/8/8/8/3q4/8/8/7K b - - 0 1", "h#3"},
    {"4k3/8/8/8/3Q4/8/8/7K w - - 0 1", "h#1.5"},
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.stipulation << ' ' << c.fen; }

class HelpProgressTest : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpProgressTest, RisesOverTheFirstMovesOfEachLengthToTheTotal) {
    const HelpCase& c = GetParam();
    const Stipulation stipulation = std::get<Stipulation>(ReadStipulation(c.stipulation));
    std::vector<int> judged;
    std::set<int> totals;
    ProblemOptions options;
    options.onProgress = [&](int done, int total) {
        judged.push_back(done);
        totals.insert(total);
        return true;
    };
    ASSERT_TRUE(SolveHelp(ReadGameFen(c.fen).position, stipulation, options));
    ASSERT_EQ(totals.size(), 1u);
    const int total = *totals.begin();
    ASSERT_FALSE(judged.empty());
    EXPECT_EQ(judged.front(), 0);
    EXPECT_EQ(judged.back(), total);
    EXPECT_TRUE(std::ranges::is_sorted(judged));
    // Beyond the start of each length and the end, the steps within the lengths.
    const int lengths = stipulation.moves + (stipulation.half ? 1 : 0);
    EXPECT_GT(std::set<int>(judged.begin(), judged.end()).size(), static_cast<std::size_t>(lengths + 1));
}

INSTANTIATE_TEST_SUITE_P(Helpmates, HelpProgressTest, testing::ValuesIn(kHelpCases),
                         [](const testing::TestParamInfo<HelpCase>& param) {
                             std::string name = param.param.stipulation;
                             std::ranges::replace(name, '#', '_');
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

}  // namespace
