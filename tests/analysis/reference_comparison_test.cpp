#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/solution_search.h"
#include "model/game_fen.h"
#include "testkit/full_positions/full_positions.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/whole_solution.h"
#include "tests/analysis/reference_shape.h"
#include "tests/full_reference/solution_text.h"

using analysis::AnalyseSolution;
using analysis::AnalysisOptions;
using analysis::PlayTree;

using model::GameFenReading;
using model::ReadGameFen;
using model::Rules;

namespace {

// The plain reference is slow; an unoptimised build, such as the sanitizer
// one, compares fewer positions to stay quick.
#ifdef __OPTIMIZE__
constexpr int kPositions = 400;
#else
constexpr int kPositions = 60;
#endif

constexpr int kMaxRefutations = 2;

struct RuleSet {
    const char* name;
    Rules rules;
    full_reference::Rules reference;
};

constexpr RuleSet kRuleSets[] = {
    {"full", Rules::Full, full_reference::Rules::Full},
    {"restricted", Rules::Restricted, full_reference::Rules::Restricted},
};

TEST(AnalysisReference, WholeTreesMatchOnGeneratedPositions) {
    const std::vector<std::string> fens = full_positions::MateInTwoPositions(full_positions::kTestSeed, kPositions);
    for (const RuleSet& ruleSet : kRuleSets) {
        const AnalysisOptions options{.rules = ruleSet.rules, .maxRefutations = kMaxRefutations, .onProgress = {}};
        for (const std::string& fen : fens) {
            const GameFenReading reading = ReadGameFen(fen);
            ASSERT_EQ(reading.fault, std::nullopt) << fen;
            const std::optional<PlayTree> solution = AnalyseSolution(reading.position, options);
            ASSERT_TRUE(solution) << fen;
            const full_reference::WholeSolution expected =
                full_reference::Solve(*full_reference::ParseFen(fen), ruleSet.reference, kMaxRefutations);
            EXPECT_EQ(solution_text::Describe(ReferenceShape(*solution)), solution_text::Describe(expected))
                << ruleSet.name << ' ' << fen;
        }
    }
}

}  // namespace
