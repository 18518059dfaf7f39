#pragma once

#include <cstdint>

#include "solver/search_position.h"

// Any value may be passed, also a target far beyond the edge.
constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

// Whether a live piece of the other side attacks the king of `side`. A
// captured king is never attacked, and neither is a side without a king.
bool KingAttacked(const SearchPosition& position, std::int16_t side);

// Whether a piece of the other side slides onto the king of `side` along the
// line from the king through (x, y); false when the square is on no line
// with the king, and when the king is captured.
bool LineAttacked(const SearchPosition& position, std::int16_t side, int x, int y);

// Whether the move just made by `mover` from (fromX, fromY) to (toX, toY)
// attacks the other side's king, given that nothing attacked it before.
// Then only the two lines through the move's squares and the reach of the
// piece that moved can have changed; the answer equals KingAttacked's.
bool MoveAttacksKing(const SearchPosition& position, std::int16_t mover, int fromX, int fromY, int toX, int toY);
