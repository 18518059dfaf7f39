#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "analysis/play_tree.h"
#include "problem/problem.h"

namespace chess {
class SearchTable;
}

struct StipulationOptions {
    // A first move is a try when 1 to this many Black replies refute it.
    int maxRefutations = 1;
    // #n (n > 2) and s#n: keys, short mates, short keys and shortest only.
    bool keysOnly = false;
    // Hears how many first moves (helpmates: lengths) are judged, of how
    // many; returning false stops.
    std::function<bool(int judged, int total)> onProgress;
    // Set from elsewhere, stops the search soon.
    const std::atomic<bool>* cancel = nullptr;
};

// Solves problems of every stipulation one after another, reusing one
// transposition table that takes its byte budget once, at construction.
class StipulationSolver {
public:
    static constexpr std::size_t kDefaultHashBytes = std::size_t{64} << 20;

    explicit StipulationSolver(std::size_t hashBytes = kDefaultHashBytes);
    ~StipulationSolver();
    StipulationSolver(const StipulationSolver&) = delete;
    StipulationSolver& operator=(const StipulationSolver&) = delete;

    // The play tree under the problem's rules: for #2 the two-mover's (as
    // Analyse gives it, set play and all), for the other #n and for s#n the
    // play down to the mate, for h#n and h#n.5 the lines. Nothing when
    // stopped. The problem must pass Admit.
    std::optional<PlayTree> Analyse(const Problem& problem, const StipulationOptions& options);

private:
    std::unique_ptr<chess::SearchTable> table_;
};
