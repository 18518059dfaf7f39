#include "analysis/problem_solution.h"

Verdict VerdictOf(const ForcingSolution& solution) {
    if (!solution.shortest) return Verdict::Unsolved;
    if (*solution.shortest < solution.stipulation.moves) return Verdict::Short;
    // In a #1 the mates at once are the solutions.
    const std::size_t solutions =
        solution.keys.size() + (solution.stipulation.moves == 1 ? solution.shortMates.size() : 0);
    return solutions > 1 ? Verdict::Cooked : Verdict::Sound;
}

SolutionCounts CountsOf(const ForcingSolution& solution) {
    SolutionCounts counts;
    for (const ForcingPlay& key : solution.keys) {
        for (const PlayVariation& variation : key.variations) {
            ++counts.variations;
            if (variation.Dual()) ++counts.duals;
        }
    }
    counts.tries = static_cast<int>(solution.tries.size());
    return counts;
}

Verdict VerdictOf(const HelpSolution& solution) {
    if (solution.solutions.empty()) return Verdict::Unsolved;
    return solution.shortSolutions.empty() ? Verdict::Sound : Verdict::Short;
}
