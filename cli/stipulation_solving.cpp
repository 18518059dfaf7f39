#include "cli/stipulation_solving.h"

#include <chrono>

#include "analysis/play_text.h"

StipulationSolver& LazyStipulationSolver::Get() {
    if (!solver_) solver_ = std::make_unique<StipulationSolver>(hashBytes_);
    return *solver_;
}

namespace {

void TakeForcing(ForcingSolution solution, const OutputChoice& choice, PositionRecord& record) {
    for (const ForcingPlay& key : solution.keys) {
        record.search.keys.push_back(CoordinateText(key.move));
        record.search.solutions.push_back("1." + MoveText(key.move, choice.notation));
    }
    for (const SolutionMove& mate : solution.shortMates) record.shortMates.push_back(CoordinateText(mate));
    if (choice.tree) record.forcing = std::move(solution);
}

void TakeHelp(HelpSolution solution, const OutputChoice& choice, PositionRecord& record) {
    for (const HelpLine& line : solution.solutions) {
        std::string coordinates;
        for (const SolutionMove& move : line) {
            if (!coordinates.empty()) coordinates += ' ';
            coordinates += CoordinateText(move);
        }
        record.search.keys.push_back(std::move(coordinates));
        record.search.solutions.push_back(SolutionLineText(solution.stipulation, line, choice.notation));
    }
    if (choice.tree) record.help = std::move(solution);
}

}  // namespace

void SolveStipulation(const Problem& problem, const OutputChoice& choice, LazyStipulationSolver& solver,
                      PositionRecord& record) {
    const StipulationOptions options{.maxRefutations = choice.tree ? choice.tree->refutations : 1,
                                     .keysOnly = !choice.tree,
                                     .onProgress = {},
                                     .cancel = solver.Cancel()};
    const auto start = std::chrono::steady_clock::now();
    std::optional<StipulationAnswer> answer = solver.Get().Analyse(problem, options);
    record.search.time = std::chrono::steady_clock::now() - start;
    record.search.movesCounted = false;
    if (!answer) return;
    if (auto* forcing = std::get_if<ForcingSolution>(&*answer)) {
        TakeForcing(std::move(*forcing), choice, record);
    } else if (auto* help = std::get_if<HelpSolution>(&*answer)) {
        TakeHelp(std::move(*help), choice, record);
    }
}
