#pragma once

#include "chess/game_state.h"
#include "chess/legal_moves.h"
#include "chess/move_list.h"
#include "chess/vocabulary.h"

// What the genres' goals ask of a position, for a side named by the caller
// rather than by the state's side to move: a series plays one side's moves
// in a row without handing the move over. Nothing is allocated; a state
// played on is left as it was.
namespace chess::goal {

enum class Aim : std::uint8_t { Mate, Stalemate };

template <Rules R, Side Us>
bool HasMove(const GameState& state) {
    legal::AnySink any;
    legal::Generate<R, Us>(state, any);
    return any.found;
}

// Whether the side stands mated (Aim::Mate) or stalemated (Aim::Stalemate).
template <Rules R, Side Us>
bool Reached(const GameState& state, Aim aim) {
    return state.KingAttacked(Us) == (aim == Aim::Mate) && !HasMove<R, Us>(state);
}

// Whether the side has a move and every one of its moves mates (stalemates)
// the other side: what a selfmate's defender is forced to.
template <Rules R, Side Us>
bool Forced(GameState& state, Aim aim) {
    MoveList moves;
    legal::ListSink sink{moves};
    legal::Generate<R, Us>(state, sink);
    if (moves.empty()) return false;
    // The first move that misses the goal settles it.
    for (const Move& move : moves) {
        const Undo undo = state.Make(move);
        const bool reached = Reached<R, Opponent(Us)>(state, aim);
        state.Unmake(move, undo);
        if (!reached) return false;
    }
    return true;
}

// Whether the side has a move that mates the other side at once.
template <Rules R, Side Us>
bool MatesInOne(GameState& state) {
    MoveList moves;
    legal::ListSink sink{moves};
    legal::Generate<R, Us>(state, sink);
    for (const Move& move : moves) {
        const Undo undo = state.Make(move);
        const bool mates = state.KingAttacked(Opponent(Us)) && !HasMove<R, Opponent(Us)>(state);
        state.Unmake(move, undo);
        if (mates) return true;
    }
    return false;
}

}  // namespace chess::goal
