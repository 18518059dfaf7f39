#include "problem/solve.h"

#include "analysis/move_writer.h"
#include "chess/mate_in_two.h"
#include "problem/key_move.h"
#include "solver/mate_in_two_solver.h"

using model::Board;
using model::BoardOf;
using model::Progress;
using model::Rules;

std::string Solve(const Problem& problem, const MessageTexts& texts, Progress& progress,
                  const std::stop_token& cancel) {
    if (problem.rules == Rules::Full) {
        const chess::GameState state(problem.game);
        const std::optional<chess::Move> key =
            chess::FirstMateInTwoKey(state, Rules::Full, [&cancel] { return cancel.stop_requested(); });
        return key ? AnswerText(AnswerMove(state, *key), texts) : std::string();
    }
    // The first version's search runs from its first candidate to its answer
    // in one call and is left as it was, so it can only be kept from starting.
    if (cancel.stop_requested()) return {};
    MateInTwoSolver solver(SolutionWords{texts.fromBefore, texts.fromAfter}, progress);
    const Board board = BoardOf(problem.game);
    solver.SetUpSearch(board);
    if (solver.Solution().empty()) return {};
    return AnswerText(AnswerMove(board, solver.Key()), texts);
}

std::optional<PlayTree> Analyse(const Problem& problem, const AnalysisOptions& options) {
    AnalysisOptions chosen = options;
    chosen.rules = problem.rules;
    return AnalyseSolution(problem.game, chosen);
}
