#include "cli/key_search.h"

#include "chess/key_text.h"
#include "chess/mate_in_two.h"
#include "chess/move_generation.h"

namespace {

std::string SquareName(int x, int y) { return {static_cast<char>('a' + x - 1), static_cast<char>('0' + 9 - y)}; }

}  // namespace

std::string CoordinateName(const KeyMove& key) {
    return SquareName(key.fromX, key.fromY) + SquareName(key.toX, key.toY);
}

KeySearch SearchKeys(MateInTwoSolver& solver, const Board& board, bool allKeys) {
    KeySearch search;
    const auto start = std::chrono::steady_clock::now();
    solver.PrepareSearch(board);
    search.candidates = solver.WalkKeyCandidates([&](const KeyCandidate& key) {
        search.keys.push_back(CoordinateName(solver.SquaresOf(key)));
        search.solutions.push_back(solver.SolutionOf(key));
        return allKeys;
    });
    search.time = std::chrono::steady_clock::now() - start;
    search.moves = solver.MovesMade();
    return search;
}

KeySearch SearchFullRulesKeys(const GamePosition& position, const SolutionWords& words) {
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
