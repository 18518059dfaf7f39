#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/whole_solution.h"
#include "testkit/solution_corpus/solution_corpus.h"
#include "tests/full_reference/build_speed.h"
#include "tests/full_reference/solution_text.h"

namespace {

// An unoptimised build, such as the sanitizer one, solves every eighth record
// to stay quick; an optimised one solves them all.
constexpr std::size_t kRecordStride = kOptimisedBuild ? 1 : 8;

TEST(FullReferenceCorpus, SolvesEveryRecordAsTheCorpusDoes) {
    const std::vector<solution_corpus::Record> records = solution_corpus::ReadSolutionCorpus();
    ASSERT_EQ(records.size(), 242u) << "corpus not read from " << solution_corpus::SolutionCorpusPath();
    for (std::size_t i = 0; i < records.size(); i += kRecordStride) {
        const solution_corpus::Record& record = records[i];
        const auto position = full_reference::ParseFen(record.fen);
        ASSERT_TRUE(position) << record.id;
        const full_reference::WholeSolution solved =
            full_reference::Solve(*position, full_reference::Rules::Full, solution_corpus::kCorpusMaxRefutations);
        EXPECT_EQ(solution_text::Describe(solved), solution_text::Describe(record)) << record.id << ' ' << record.fen;
    }
}

}  // namespace
