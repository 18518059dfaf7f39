#pragma once

#include <cstdint>
#include <vector>

#include "chess/game_state.h"
#include "chess/move.h"
#include "chess/vocabulary.h"

namespace chess {

// The number of move sequences of `depth` legal moves from the position
// (1 at depth 0): the standard check of a move generator.
std::uint64_t Perft(const GameState& state, int depth, Rules rules);

struct DivideEntry {
    Move move;
    std::uint64_t leaves;
};

// Perft split by the first move, in the generator's order; depth >= 1.
std::vector<DivideEntry> Divide(const GameState& state, int depth, Rules rules);

}  // namespace chess
