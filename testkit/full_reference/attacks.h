#pragma once

#include "testkit/full_reference/position.h"

namespace full_reference {

// Whether a man of colour `by` attacks the square (a pawn attacks diagonally forward).
bool IsAttacked(const Position& position, int square, Colour by);

// Whether a king of the colour is attacked. A side without a king is never in check.
bool InCheck(const Position& position, Colour colour);

}  // namespace full_reference
