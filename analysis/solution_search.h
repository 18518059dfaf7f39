#pragma once

#include <functional>
#include <optional>

#include "analysis/play_tree.h"
#include "model/rules.h"
#include "model/game_position.h"

namespace analysis {

struct AnalysisOptions {
    model::Rules rules = model::Rules::Full;
    // A first move is a try when at least one and at most this many Black
    // replies escape mate.
    int maxRefutations = 1;
    // Hears how many of White's first moves are judged, of how many, before
    // each one and at the end; returning false stops the analysis.
    std::function<bool(int judged, int total)> onProgress;
};

// The whole solution of the position as a mate in two, which must have
// White to move, or
// nothing when onProgress stopped it. The search itself allocates nothing;
// only the solution it writes does.
std::optional<PlayTree> AnalyseSolution(const model::GamePosition& position, const AnalysisOptions& options);

}  // namespace analysis
