#pragma once

#include <cstdint>

#include "chess/game_state.h"
#include "chess/move.h"

namespace chess {

// A 64-bit key of everything that decides the position's moves: the men,
// the side to move, the castling rights and the en-passant square. Equal
// positions have equal keys; unequal ones almost never do.
std::uint64_t ZobristKey(const GameState& state);

// The key after the move, from the key before it: what ZobristKey gives for
// `after`, the state the move and its undo record led to, without the walk
// over the men.
std::uint64_t ZobristKeyAfter(std::uint64_t before, const GameState& after, const Move& move, const Undo& undo);

}  // namespace chess
