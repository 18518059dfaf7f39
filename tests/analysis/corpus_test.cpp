#include <gtest/gtest.h>

#include <vector>

#include "analysis/solution_search.h"
#include "model/game_fen.h"
#include "testkit/solution_corpus/solution_corpus.h"
#include "tests/analysis/reference_shape.h"
#include "tests/full_reference/solution_text.h"

using analysis::AnalyseSolution;
using analysis::AnalysisOptions;
using analysis::PlayTree;

using model::GameFenReading;
using model::ReadGameFen;
using model::Rules;

namespace {

TEST(AnalysisCorpus, EveryRecordsWholeSolutionMatches) {
    const std::vector<solution_corpus::Record> records = solution_corpus::ReadSolutionCorpus();
    ASSERT_EQ(records.size(), 242u) << "corpus not read from " << solution_corpus::SolutionCorpusPath();
    const AnalysisOptions options{.rules = Rules::Full,
                                  .maxRefutations = solution_corpus::kCorpusMaxRefutations,
                                  .onProgress = {}};
    for (const solution_corpus::Record& record : records) {
        const GameFenReading reading = ReadGameFen(record.fen);
        ASSERT_EQ(reading.fault, std::nullopt) << record.id;
        const std::optional<PlayTree> solution = AnalyseSolution(reading.position, options);
        ASSERT_TRUE(solution) << record.id;
        EXPECT_EQ(solution_text::Describe(ReferenceShape(*solution)), solution_text::Describe(record))
            << record.id << ' ' << record.fen;
    }
}

}  // namespace
