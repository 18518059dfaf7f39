#include "analysis/whole_solution.h"

Verdict VerdictOf(const WholeSolution& solution) {
    if (!solution.shortMates.empty()) return Verdict::Short;
    if (solution.keys.size() > 1) return Verdict::Cooked;
    return solution.keys.empty() ? Verdict::Unsolved : Verdict::Sound;
}

SolutionCounts CountsOf(const WholeSolution& solution) {
    SolutionCounts counts;
    for (const FirstMovePlay& key : solution.keys) {
        for (const Reply& reply : key.variations) {
            if (!reply.defends) continue;
            ++counts.variations;
            if (reply.Dual()) ++counts.duals;
        }
    }
    counts.tries = static_cast<int>(solution.tries.size());
    return counts;
}
