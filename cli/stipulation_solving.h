#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "cli/output_format.h"
#include "problem/problem.h"
#include "problem/stipulation_analysis.h"

// A worker's solver of the stipulations beyond the two-mover, made when a
// line first needs it: its table takes the whole byte budget at once.
// Its searches stop soon once `cancel` is set, their answer then unwritten.
class LazyStipulationSolver {
public:
    LazyStipulationSolver(std::size_t hashBytes, const std::atomic<bool>* cancel)
        : hashBytes_(hashBytes), cancel_(cancel) {}
    StipulationSolver& Get();
    const std::atomic<bool>* Cancel() const { return cancel_; }

private:
    std::size_t hashBytes_;
    const std::atomic<bool>* cancel_;
    std::unique_ptr<StipulationSolver> solver_;
};

// Solves a problem of a stipulation other than #2 into the record: in key
// mode its keys (helpmates: its full-length lines, moves blank-separated) in
// coordinates and as answers, with --tree its whole solution too.
void SolveStipulation(const Problem& problem, const OutputChoice& choice, LazyStipulationSolver& solver,
                      PositionRecord& record);
