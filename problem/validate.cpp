#include "problem/validate.h"

#include "chess/solvable.h"

using model::Board;
using model::BoardOf;
using model::FirstBrokenLimit;
using model::GamePosition;
using model::kAllSquares;
using model::Position;
using model::RefusalReason;
using model::Rules;
using model::Square;
using model::TallyLimit;

namespace {

Position SetUpPosition(const GamePosition& game) {
    Position position;
    const Board board = BoardOf(game);
    for (const Square square : kAllSquares) {
        if (board[square] != 0) position.PlaceCode(square, board[square]);
    }
    return position;
}

ProblemRefusal RefusalOf(const chess::Refusal& refusal) {
    return {refusal.reason, refusal.side};
}

}  // namespace

std::optional<ProblemRefusal> Validate(const Problem& problem) {
    if (problem.rules == Rules::Full) {
        // The restricted rules solve the board alone, always White to move.
        if (problem.game.toMove != problem.stipulation.FirstToMove()) {
            return ProblemRefusal{RefusalReason::WrongSideToMove, problem.game.toMove};
        }
        const std::optional<chess::Refusal> refusal = chess::FirstRefusal(problem.game, Rules::Full);
        if (!refusal) return std::nullopt;
        return RefusalOf(*refusal);
    }
    const Position position = SetUpPosition(problem.game);
    if (position.CheckPosition() == 1) return std::nullopt;
    // The set-up table's limits and the restricted refusals count alike.
    ProblemRefusal refusal = RefusalOf(*chess::FirstRefusal(problem.game, Rules::Restricted));
    refusal.limit = FirstBrokenLimit(position.tallies());
    refusal.count = position.tallies().*refusal.limit->tally;
    return refusal;
}

std::string EnglishText(const ProblemRefusal& refusal) {
    if (refusal.limit == nullptr) return std::string(RefusalTextsFor(refusal.reason, refusal.side).english);
    const TallyLimit& limit = *refusal.limit;
    std::string text = std::string(limit.pieces) + ": " + std::to_string(refusal.count);
    if (limit.min == limit.max) return text + ", must be " + std::to_string(limit.min);
    if (refusal.count > limit.max) return text + ", at most " + std::to_string(limit.max);
    return text + ", at least " + std::to_string(limit.min);
}

std::string_view WindowText(const ProblemRefusal& refusal, Language language) {
    return RefusalText(refusal.reason, refusal.side, language);
}
