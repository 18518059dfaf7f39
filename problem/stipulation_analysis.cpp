#include "problem/stipulation_analysis.h"

#include "analysis/genre_search.h"
#include "analysis/problem_search.h"
#include "analysis/solution_search.h"
#include "chess/search_table.h"

using model::Genre;
using model::Stipulation;

StipulationSolver::StipulationSolver(std::size_t hashBytes)
    : table_(std::make_unique<chess::SearchTable>(hashBytes)) {}

StipulationSolver::~StipulationSolver() = default;

std::optional<PlayTree> StipulationSolver::Analyse(const Problem& problem, const StipulationOptions& options) {
    const Stipulation& stipulation = problem.stipulation;
    if (stipulation == Stipulation{}) {
        const AnalysisOptions twoMover{
            .rules = problem.rules, .maxRefutations = options.maxRefutations, .onProgress = options.onProgress};
        return AnalyseSolution(problem.game, twoMover);
    }
    ProblemOptions search;
    search.rules = problem.rules;
    search.maxRefutations = options.maxRefutations;
    search.keysOnly = options.keysOnly;
    search.table = table_.get();
    search.onProgress = options.onProgress;
    search.cancel = options.cancel;
    if (IsLaterGenre(stipulation)) {
        return SolvesInLines(stipulation) ? SolveLines(problem.game, stipulation, search)
                                          : SolveObligation(problem.game, stipulation, search);
    }
    if (stipulation.genre == Genre::Help) return SolveHelp(problem.game, stipulation, search);
    return SolveForcing(problem.game, stipulation, search);
}
