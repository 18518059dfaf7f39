#include "analysis/play_tree.h"

namespace analysis {

Verdict VerdictOf(const PlayTree& tree) {
    if (tree.play != PlayKind::Forcing) {
        if (tree.lines.empty()) return Verdict::Unsolved;
        return tree.shortLines.empty() ? Verdict::Sound : Verdict::Short;
    }
    if (!tree.shortest) return Verdict::Unsolved;
    if (*tree.shortest < tree.stipulation.moves) return Verdict::Short;
    return tree.keys.size() > 1 ? Verdict::Cooked : Verdict::Sound;
}

SolutionCounts CountsOf(const PlayTree& tree) {
    SolutionCounts counts;
    for (const FirstMovePlay& key : tree.keys) {
        for (const PlayVariation& variation : key.variations) {
            if (!variation.Shown()) continue;
            ++counts.variations;
            if (variation.Dual()) ++counts.duals;
        }
    }
    counts.tries = static_cast<int>(tree.tries.size());
    return counts;
}

}  // namespace analysis
