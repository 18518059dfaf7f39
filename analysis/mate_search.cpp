#include "analysis/mate_search.h"

#include <algorithm>

#include "chess/move_generation.h"

bool Mates(chess::GameState& state, const chess::Move& move, Rules rules) {
    const Side mover = state.ToMove();
    const chess::Undo undo = state.Make(move);
    const bool mates = state.KingAttacked(Opponent(mover)) && !chess::HasLegalMove(state, rules);
    state.Unmake(move, undo);
    return mates;
}

bool HasMateInOne(chess::GameState& state, Rules rules, chess::Move& remembered) {
    chess::MoveList legal;
    chess::GenerateLegalMoves(state, rules, legal);
    const chess::Move* first = std::ranges::find(legal, remembered);
    if (first != legal.end() && Mates(state, *first, rules)) return true;
    for (const chess::Move& move : legal) {
        if (&move != first && Mates(state, move, rules)) {
            remembered = move;
            return true;
        }
    }
    return false;
}

void CollectMates(chess::GameState& state, Rules rules, const chess::MoveList& legal, chess::MoveList& mates) {
    mates.Clear();
    for (const chess::Move& move : legal) {
        if (Mates(state, move, rules)) mates.Add(move);
    }
}
