#pragma once

#include <cstdint>

#include "chess/game_state.h"

namespace chess {

// A 64-bit key of everything that decides the position's moves: the men,
// the side to move, the castling rights and the en-passant square. Equal
// positions have equal keys; unequal ones almost never do. Worked out from
// the men one by one: GameState::Key keeps the same key as it plays.
std::uint64_t ZobristKey(const GameState& state);

}  // namespace chess
