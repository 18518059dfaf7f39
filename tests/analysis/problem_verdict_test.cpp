#include <gtest/gtest.h>

#include <optional>

#include "analysis/play_tree.h"

using analysis::CountsOf;
using analysis::FirstMovePlay;
using analysis::PlayKind;
using analysis::PlayTree;
using analysis::SolutionCounts;
using analysis::Verdict;
using analysis::VerdictOf;

using model::Genre;
using model::Stipulation;

namespace {

struct ForcingCase {
    const char* what;
    int moves;  // n of #n
    int keys;
    int shortMates;
    std::optional<int> shortest;
    Verdict verdict;
};

const ForcingCase kForcingCases[] = {
    {"no forced mate", 3, 0, 0, std::nullopt, Verdict::Unsolved},
    {"one key", 3, 1, 0, 3, Verdict::Sound},
    {"two keys", 3, 2, 0, 3, Verdict::Cooked},
    {"a key that mates sooner", 3, 1, 0, 2, Verdict::Short},
    {"a short mate beside a key", 3, 1, 1, 1, Verdict::Short},
    {"a mate in one as asked", 1, 1, 0, 1, Verdict::Sound},
    {"two mates in one as asked", 1, 2, 0, 1, Verdict::Cooked},
    {"only mates in one in a three-mover", 3, 0, 2, 1, Verdict::Short},
};

TEST(ProblemVerdict, ForcingProblems) {
    for (const ForcingCase& test : kForcingCases) {
        PlayTree solution;
        solution.stipulation = Stipulation{Genre::Direct, test.moves, false};
        solution.keys.resize(static_cast<std::size_t>(test.keys));
        solution.shortMates.resize(static_cast<std::size_t>(test.shortMates));
        solution.shortest = test.shortest;
        EXPECT_EQ(VerdictOf(solution), test.verdict) << test.what;
    }
}

struct HelpCase {
    const char* what;
    int solutions;
    int shortSolutions;
    Verdict verdict;
};

const HelpCase kHelpCases[] = {
    {"no line", 0, 0, Verdict::Unsolved},
    {"only a shorter line", 0, 1, Verdict::Unsolved},
    {"one line", 1, 0, Verdict::Sound},
    {"several lines, as composers set them", 3, 0, Verdict::Sound},
    {"a shorter line beside", 1, 1, Verdict::Short},
};

TEST(ProblemVerdict, Helpmates) {
    for (const HelpCase& test : kHelpCases) {
        PlayTree solution;
        solution.play = PlayKind::Help;
        solution.lines.resize(static_cast<std::size_t>(test.solutions));
        solution.shortLines.resize(static_cast<std::size_t>(test.shortSolutions));
        EXPECT_EQ(VerdictOf(solution), test.verdict) << test.what;
    }
}

// Only a defence counts, and a dual only after one: a reply after which the
// threat still works is no variation, whatever follows it.
TEST(ProblemVerdict, CountsTheKeysDefencesAndTheirDuals) {
    PlayTree solution;
    FirstMovePlay key;
    key.variations.resize(4);
    key.variations[0].continuations.resize(1);
    key.variations[1].continuations.resize(2);
    key.variations[2].continuations.resize(2);
    key.variations[2].defends = false;
    key.variations[3].mate = true;
    solution.keys = {key, key};
    solution.tries.resize(4);
    const SolutionCounts counts = CountsOf(solution);
    EXPECT_EQ(counts.variations, 6);
    EXPECT_EQ(counts.duals, 2);
    EXPECT_EQ(counts.tries, 4);
}

}  // namespace
