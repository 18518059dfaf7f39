#pragma once

#include "chess/game_state.h"
#include "chess/move_list.h"

namespace chess {

// Puts White's moves in the order in which the first version's search tries
// its candidate keys, extended to the full rules: the pieces file by file
// (a8, a7, ..., a1, b8, ..., h1), each piece's directions in the order of its
// direction table, along each direction steps 1 to 7. A promotion stands at
// its pawn move's place, queen, rook, bishop, knight; a double step comes
// right after the single step; an en-passant capture takes the place of the
// capture in its direction; castling follows all of the king's steps, short
// before long.
void SortInCandidateOrder(const GameState& state, MoveList& moves);

}  // namespace chess
