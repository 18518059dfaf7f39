#include "solution_window/analysis_work.h"

#include "analysis/solution_search.h"

std::optional<AnalysisWork> WorkFor(const GamePosition& position, Rules rules, const Stipulation& stipulation) {
    const bool twoMover = stipulation == Stipulation{};
    if (!twoMover || position.toMove != Side::White) return std::nullopt;
    return [position, rules](const ProgressReport& progress) -> std::unique_ptr<const SolutionTree> {
        const AnalysisOptions options{.rules = rules, .maxRefutations = 1, .onProgress = progress};
        const std::optional<WholeSolution> solution = AnalyseSolution(position, options);
        if (!solution) return nullptr;
        return TreeOf(*solution);
    };
}
