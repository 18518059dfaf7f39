#include "problem/key_search.h"

#include "analysis/move_writer.h"
#include "chess/mate_in_two.h"
#include "chess/move_generation.h"
#include "problem/key_move.h"
#include "solver/mate_in_two_solver.h"

using model::Board;
using model::BoardOf;
using model::GamePosition;
using model::NoProgress;
using model::Rules;

namespace {

KeySearch FullRulesKeys(const GamePosition& position, const MessageTexts& texts) {
    KeySearch search;
    search.movesCounted = false;
    const auto start = std::chrono::steady_clock::now();
    const chess::GameState state(position);
    chess::MoveList keys;
    chess::MateInTwoKeys(state, Rules::Full, keys);
    search.time = std::chrono::steady_clock::now() - start;
    search.candidates = chess::CountLegalMoves(state, Rules::Full);
    for (const chess::Move& key : keys) {
        search.keys.push_back(CoordinateText(key));
        search.solutions.push_back(AnswerText(AnswerMove(state, key), texts));
    }
    return search;
}

}  // namespace

KeySearcher::KeySearcher(const MessageTexts& texts)
    : texts_(texts),
      progress_(std::make_unique<NoProgress>()),
      solver_(std::make_unique<MateInTwoSolver>(SolutionWords{texts.fromBefore, texts.fromAfter}, *progress_)) {}

KeySearcher::~KeySearcher() = default;

KeySearch KeySearcher::Search(const Problem& problem, bool allKeys) {
    if (problem.rules == Rules::Full) return FullRulesKeys(problem.game, texts_);
    KeySearch search;
    const auto start = std::chrono::steady_clock::now();
    const Board board = BoardOf(problem.game);
    solver_->PrepareSearch(board);
    search.candidates = solver_->WalkKeyCandidates([&](const KeyCandidate& key) {
        const SolutionMove move = AnswerMove(board, solver_->SquaresOf(key));
        search.keys.push_back(CoordinateText(move));
        search.solutions.push_back(AnswerText(move, texts_));
        return allKeys;
    });
    search.time = std::chrono::steady_clock::now() - start;
    search.moves = solver_->MovesMade();
    return search;
}
