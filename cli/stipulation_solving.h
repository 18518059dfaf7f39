#pragma once

#include <cstddef>
#include <memory>

#include "cli/output_format.h"
#include "problem/problem.h"
#include "problem/stipulation_analysis.h"

// A worker's solver of the stipulations beyond the two-mover, made when a
// line first needs it: its table takes the whole byte budget at once.
class LazyStipulationSolver {
public:
    explicit LazyStipulationSolver(std::size_t hashBytes) : hashBytes_(hashBytes) {}
    StipulationSolver& Get();

private:
    std::size_t hashBytes_;
    std::unique_ptr<StipulationSolver> solver_;
};

// Solves a problem of a stipulation other than #2 into the record: in key
// mode its keys (helpmates: its full-length lines, moves blank-separated) in
// coordinates and as answers, with --tree its whole solution too.
void SolveStipulation(const Problem& problem, const OutputChoice& choice, StipulationSolver& solver,
                      PositionRecord& record);
