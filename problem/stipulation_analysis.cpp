#include "problem/stipulation_analysis.h"

#include "analysis/genre_search.h"
#include "analysis/problem_search.h"
#include "analysis/solution_search.h"
#include "chess/search_table.h"
#include "texts/stipulation_texts.h"

using model::Genre;
using model::Side;
using model::Stipulation;

StipulationSolver::StipulationSolver(std::size_t hashBytes)
    : table_(std::make_unique<chess::SearchTable>(hashBytes)) {}

StipulationSolver::~StipulationSolver() = default;

std::optional<StipulationAnswer> StipulationSolver::Analyse(const Problem& problem, const StipulationOptions& options) {
    const Stipulation& stipulation = problem.stipulation;
    if (stipulation == Stipulation{}) {
        const AnalysisOptions twoMover{
            .rules = problem.rules, .maxRefutations = options.maxRefutations, .onProgress = options.onProgress};
        std::optional<WholeSolution> solution = AnalyseSolution(problem.game, twoMover);
        if (!solution) return std::nullopt;
        return StipulationAnswer(std::move(*solution));
    }
    ProblemOptions search;
    search.rules = problem.rules;
    search.maxRefutations = options.maxRefutations;
    search.keysOnly = options.keysOnly;
    search.table = table_.get();
    search.onProgress = options.onProgress;
    search.cancel = options.cancel;
    if (IsLaterGenre(stipulation)) {
        if (SolvesInLines(stipulation)) {
            std::optional<HelpSolution> lines = SolveLines(problem.game, stipulation, search);
            if (!lines) return std::nullopt;
            return StipulationAnswer(std::move(*lines));
        }
        std::optional<ForcingSolution> forced = SolveObligation(problem.game, stipulation, search);
        if (!forced) return std::nullopt;
        return StipulationAnswer(std::move(*forced));
    }
    if (stipulation.genre == Genre::Help) {
        std::optional<HelpSolution> solution = SolveHelp(problem.game, stipulation, search);
        if (!solution) return std::nullopt;
        return StipulationAnswer(std::move(*solution));
    }
    std::optional<ForcingSolution> solution = SolveForcing(problem.game, stipulation, search);
    if (!solution) return std::nullopt;
    return StipulationAnswer(std::move(*solution));
}

std::optional<RefusalTexts> FirstMoverRefusal(const Problem& problem) {
    const Side first = problem.stipulation.FirstToMove();
    if (problem.game.toMove == first) return std::nullopt;
    return WrongFirstMoverTexts(first);
}
