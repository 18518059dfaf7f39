#include "solution_window/analysis_work.h"

#include "problem/admission.h"
#include "texts/refusal_texts.h"

using model::GamePosition;
using model::kNoSquare;
using model::Rules;
using model::Side;
using model::Stipulation;

Problem ProblemFor(const GamePosition& position, Rules rules, const Stipulation& stipulation) {
    Problem problem{.game = position, .rules = rules, .stipulation = stipulation, .name = {}};
    // A Black to move is what the text said, and stays for Admit to judge.
    if (position.toMove == Side::White && stipulation.FirstToMove() == Side::Black) {
        problem.game.toMove = stipulation.FirstToMove();
        problem.game.enPassant = kNoSquare;
    }
    return problem;
}

std::optional<std::string> RefusalOf(const Problem& problem, Language language) {
    const std::optional<model::Refusal> refusal = Admit(problem);
    if (!refusal) return std::nullopt;
    return std::string(WindowText(*refusal, language));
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
