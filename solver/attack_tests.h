#pragma once

#include <cstdint>

#include "solver/search_position.h"

// Any value may be passed, also a target far beyond the edge.
constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

// Whether a live piece of the other side attacks the king of `side`. A
// captured king is never attacked, and neither is a side without a king.
bool KingAttacked(const SearchPosition& position, std::int16_t side);
