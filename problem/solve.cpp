#include "problem/solve.h"

#include "chess/key_text.h"
#include "chess/mate_in_two.h"
#include "solver/mate_in_two_solver.h"

std::string Solve(const Problem& problem, const MessageTexts& texts, Progress& progress) {
    const SolutionWords words{texts.TxtFromBefore, texts.TxtFromAfter};
    if (problem.rules == Rules::Full) {
        const std::optional<chess::Move> key = chess::FirstMateInTwoKey(chess::GameState(problem.game), Rules::Full);
        return key ? chess::KeySolutionText(problem.game.pieces[key->from], *key, words) : std::string();
    }
    MateInTwoSolver solver(words, progress);
    solver.SetUpSearch(BoardOf(problem.game));
    return solver.Solution();
}

std::optional<WholeSolution> Analyse(const Problem& problem, const AnalysisOptions& options) {
    AnalysisOptions chosen = options;
    chosen.rules = problem.rules;
    return AnalyseSolution(problem.game, chosen);
}
