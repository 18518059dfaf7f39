#include "bench/solution_rows.h"

#include <cstdio>
#include <optional>

#include "analysis/solution_search.h"
#include "bench/timing.h"

using analysis::AnalyseSolution;
using analysis::AnalysisOptions;
using analysis::PlayTree;

using model::GamePosition;
using model::Rules;

void PrintSolutionRow(std::string_view set, const std::vector<GamePosition>& positions, Rules rules) {
    const AnalysisOptions options{.rules = rules, .maxRefutations = 1, .onProgress = {}};
    std::vector<double> seconds;
    std::size_t keys = 0;
    std::size_t tries = 0;
    for (const GamePosition& position : positions) {
        std::optional<PlayTree> solution;
        seconds.push_back(SecondsOfOne([&] { solution = AnalyseSolution(position, options); }));
        keys += solution->keys.size();
        tries += solution->tries.size();
    }
    if (seconds.empty()) {
        std::printf("%-16.*s no positions\n", static_cast<int>(set.size()), set.data());
        return;
    }
    std::printf("%-16.*s %9zu %6zu %6zu %10.1f %10.1f %10.1f\n", static_cast<int>(set.size()), set.data(),
                positions.size(), keys, tries, Percentile(seconds, 0.5) * 1e6, Percentile(seconds, 0.9) * 1e6,
                Percentile(seconds, 1.0) * 1e6);
}
