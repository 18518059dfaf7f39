#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "analysis/solution_search.h"
#include "model/game_fen.h"

using analysis::AnalyseSolution;
using analysis::AnalysisOptions;
using analysis::PlayTree;

using model::GamePosition;
using model::ReadGameFen;
using model::Rules;

// Counts every allocation of the test program, so that a test can see how
// many a call made.
namespace {
std::atomic<long> allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// White stands in check, so there is no set play, and every king move
// leaves Black many replies without a mate: the solution is empty, and all
// that the search does is the inner search.
constexpr const char* kNothingToWrite = "4k3/pppppppp/8/8/8/8/8/r3K3 w - - 0 1";
// One key, some tries and set play: what is written allocates.
constexpr const char* kProblem = "5RK1/8/3p1N1p/3P3R/5k2/3r1r2/5P2/1B3Q2 w - - 0 1";

long AllocationsOf(const char* fen, Rules rules) {
    const GamePosition position = ReadGameFen(fen).position;
    const AnalysisOptions options{.rules = rules, .maxRefutations = 1, .onProgress = {}};
    const long before = allocations;
    const std::optional<PlayTree> solution = AnalyseSolution(position, options);
    const long made = allocations - before;
    EXPECT_TRUE(solution);
    return made;
}

TEST(AnalysisAllocation, TheSearchAllocatesNothing) {
    for (const Rules rules : {Rules::Full, Rules::Restricted}) {
        EXPECT_EQ(AllocationsOf(kNothingToWrite, rules), 0);
        EXPECT_GT(AllocationsOf(kProblem, rules), 0);
    }
}

}  // namespace
