#include "problem/admission.h"

#include "chess/solvable.h"

namespace problem {

using model::FirstBrokenLimit;
using model::RefusalReason;
using model::Rules;
using model::Side;
using model::Stipulation;
using model::TalliesOf;

std::optional<model::Refusal> Admit(const Problem& problem) {
    const Side toMove = problem.game.toMove;
    if (toMove != problem.stipulation.FirstToMove()) {
        // The two-mover says it in the first version's words, which have no stipulation.
        const bool twoMover = problem.stipulation == Stipulation{};
        return model::Refusal{.reason = twoMover ? RefusalReason::WhiteToMoveOnly : RefusalReason::WrongSideToMove,
                              .side = toMove};
    }
    const std::optional<chess::Refusal> refusal = chess::FirstRefusal(problem.game, problem.rules);
    if (!refusal) return std::nullopt;
    model::Refusal admitted{.reason = refusal->reason, .side = refusal->side};
    if (problem.rules == Rules::Restricted) {
        // The set-up table's limits and the restricted refusals count alike.
        const model::PieceTallies tallies = TalliesOf(problem.game);
        admitted.limit = FirstBrokenLimit(tallies);
        admitted.count = tallies.*admitted.limit->tally;
    }
    return admitted;
}

}  // namespace problem
