#include "solution_window/analysis_work.h"

#include "problem/validate.h"

using model::GamePosition;
using model::kNoSquare;
using model::Rules;
using model::Stipulation;

Problem ProblemFor(const GamePosition& position, Rules rules, const Stipulation& stipulation) {
    Problem problem{.game = position, .rules = rules, .stipulation = stipulation, .name = {}};
    if (problem.game.toMove != stipulation.FirstToMove()) {
        problem.game.toMove = stipulation.FirstToMove();
        problem.game.enPassant = kNoSquare;
    }
    return problem;
}

std::optional<std::string> RefusalOf(const Problem& problem, Language language) {
    if (const std::optional<ProblemRefusal> refusal = Validate(problem)) {
        return std::string(WindowText(*refusal, language));
    }
    if (const std::optional<RefusalTexts> refusal = FirstMoverRefusal(problem)) {
        return std::string(language == Language::Hungarian ? refusal->hungarian : refusal->slovak);
    }
    return std::nullopt;
}

AnalysisWork WorkFor(const Problem& problem, std::shared_ptr<StipulationSolver> solver) {
    return [problem, solver = std::move(solver)](const ProgressReport& progress,
                                                 const std::atomic<bool>& stop) -> std::unique_ptr<const SolutionTree> {
        StipulationOptions options;
        options.onProgress = progress;
        options.cancel = &stop;
        std::optional<PlayTree> play = solver->Analyse(problem, options);
        return play ? TreeOf(std::move(*play)) : nullptr;
    };
}
