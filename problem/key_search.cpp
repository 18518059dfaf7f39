#include "problem/key_search.h"

#include "chess/key_text.h"
#include "chess/mate_in_two.h"
#include "chess/move_generation.h"
#include "solver/mate_in_two_solver.h"

namespace {

std::string SquareName(int x, int y) { return {static_cast<char>('a' + x - 1), static_cast<char>('0' + 9 - y)}; }

std::string CoordinateName(const KeyMove& key) {
    return SquareName(key.fromX, key.fromY) + SquareName(key.toX, key.toY);
}

KeySearch FullRulesKeys(const GamePosition& position, const SolutionWords& words) {
    KeySearch search;
    search.movesCounted = false;
    const auto start = std::chrono::steady_clock::now();
    const chess::GameState state(position);
    chess::MoveList keys;
    chess::MateInTwoKeys(state, Rules::Full, keys);
    search.time = std::chrono::steady_clock::now() - start;
    search.candidates = chess::CountLegalMoves(state, Rules::Full);
    for (const chess::Move& key : keys) {
        search.keys.push_back(chess::CoordinateName(key));
        search.solutions.push_back(chess::KeySolutionText(state.PieceOn(key.from), key, words));
    }
    return search;
}

}  // namespace

KeySearcher::KeySearcher(const MessageTexts& texts)
    : texts_(texts),
      progress_(std::make_unique<NoProgress>()),
      solver_(std::make_unique<MateInTwoSolver>(SolutionWords{texts.TxtFromBefore, texts.TxtFromAfter}, *progress_)) {}

KeySearcher::~KeySearcher() = default;

KeySearch KeySearcher::Search(const Problem& problem, bool allKeys) {
    if (problem.rules == Rules::Full) return FullRulesKeys(problem.game, {texts_.TxtFromBefore, texts_.TxtFromAfter});
    KeySearch search;
    const auto start = std::chrono::steady_clock::now();
    solver_->PrepareSearch(BoardOf(problem.game));
    search.candidates = solver_->WalkKeyCandidates([&](const KeyCandidate& key) {
        search.keys.push_back(CoordinateName(solver_->SquaresOf(key)));
        search.solutions.push_back(solver_->SolutionOf(key));
        return allKeys;
    });
    search.time = std::chrono::steady_clock::now() - start;
    search.moves = solver_->MovesMade();
    return search;
}
