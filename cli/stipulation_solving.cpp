#include "cli/stipulation_solving.h"

#include <chrono>

#include "analysis/column_text.h"

StipulationSolver& LazyStipulationSolver::Get() {
    if (!solver_) solver_ = std::make_unique<StipulationSolver>(hashBytes_);
    return *solver_;
}

void SolveStipulation(const Problem& problem, const OutputChoice& choice, LazyStipulationSolver& solver,
                      PositionRecord& record) {
    const StipulationOptions options{.maxRefutations = choice.tree ? choice.tree->refutations : 1,
                                     .keysOnly = !choice.tree,
                                     .onProgress = {},
                                     .cancel = solver.Cancel()};
    const auto start = std::chrono::steady_clock::now();
    std::optional<PlayTree> tree = solver.Get().Analyse(problem, options);
    record.search.time = std::chrono::steady_clock::now() - start;
    record.search.movesCounted = false;
    if (!tree) return;
    std::vector<SolutionMove> answers;
    for (const FirstMovePlay& key : tree->keys) answers.push_back(key.move);
    // Without a key the mates at once answer a shorter #n.
    if (answers.empty()) answers = tree->shortMates;
    for (const SolutionMove& move : answers) {
        record.search.keys.push_back(CoordinateText(move));
        record.search.solutions.push_back("1." + MoveText(move, choice.notation));
    }
    for (const SolutionMove& mate : tree->shortMates) record.shortMates.push_back(CoordinateText(mate));
    for (const PlayLine& line : tree->lines) {
        std::string coordinates;
        for (const SolutionMove& move : line) {
            if (!coordinates.empty()) coordinates += ' ';
            coordinates += CoordinateText(move);
        }
        record.search.keys.push_back(std::move(coordinates));
        record.search.solutions.push_back(TreeLineText(*tree, line, choice.notation));
    }
    if (choice.tree) record.tree = std::move(tree);
}
