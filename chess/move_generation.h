#pragma once

#include <cstdint>

#include "chess/game_state.h"
#include "chess/move_list.h"
#include "chess/vocabulary.h"

namespace chess {

// The legal moves of the side to move under the rules: king moves first, then
// castling (short, long), then the other pieces and the pawns. Under Full a
// promotion comes four times (queen, rook, bishop, knight); castling needs
// its right, king and rook at home, the squares between empty, and the king's
// square and the two it crosses unattacked; en passant is possible only onto
// the position's en-passant square when it lies on the sixth rank (the third
// for Black) with an opposing pawn just beyond it. Restricted ignores rights
// and the en-passant square. A side without a king (only when a Restricted
// line has taken it) may make every move its pieces can.
void GenerateLegalMoves(const GameState& state, Rules rules, MoveList& moves);

// Whether the side to move has a legal move; stops at the first one.
bool HasLegalMove(const GameState& state, Rules rules);
// How many legal moves the side to move has; makes none of them.
int CountLegalMoves(const GameState& state, Rules rules);

// Whether the side to move is mated (in check, no legal move) or stalemated.
bool IsCheckmate(const GameState& state, Rules rules);
bool IsStalemate(const GameState& state, Rules rules);

}  // namespace chess
