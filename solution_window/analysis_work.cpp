#include "solution_window/analysis_work.h"

#include "analysis/problem_search.h"
#include "problem/solve.h"

GamePosition PositionFor(const GamePosition& position, const Stipulation& stipulation) {
    GamePosition set = position;
    if (set.toMove != stipulation.FirstToMove()) {
        set.toMove = stipulation.FirstToMove();
        set.enPassant = kNoSquare;
    }
    return set;
}

AnalysisWork WorkFor(const GamePosition& position, Rules rules, const Stipulation& stipulation) {
    const GamePosition problem = PositionFor(position, stipulation);
    if (stipulation == Stipulation{}) {
        return [problem, rules](const ProgressReport& progress) -> std::unique_ptr<const SolutionTree> {
            const AnalysisOptions options{.rules = rules, .maxRefutations = 1, .onProgress = progress};
            const std::optional<WholeSolution> solution = Analyse(Problem{.game = problem, .rules = rules, .stipulation = {}, .name = {}}, options);
            return solution ? TreeOf(*solution) : nullptr;
        };
    }
    return [problem, rules, stipulation](const ProgressReport& progress) -> std::unique_ptr<const SolutionTree> {
        ProblemOptions options;
        options.rules = rules;
        options.onProgress = progress;
        if (stipulation.genre == Genre::Help) {
            const std::optional<HelpSolution> solution = SolveHelp(problem, stipulation, options);
            return solution ? TreeOf(*solution) : nullptr;
        }
        const std::optional<ForcingSolution> solution = SolveForcing(problem, stipulation, options);
        return solution ? TreeOf(*solution) : nullptr;
    };
}
