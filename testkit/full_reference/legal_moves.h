#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testkit/full_reference/position.h"

namespace full_reference {

// Every legal move of the side to move as coordinate text ("e2e4", "e1g1" for
// castling, "b7b8n" for a promotion, "e5d6" for en passant), sorted.
// Under Rules::Restricted a pawn moves one step, also from its own first rank,
// and one that reaches the last rank stays a pawn there. Kings are men like
// any other: one standing in check at rest may be taken.
std::vector<std::string> LegalMoves(const Position& position, Rules rules = Rules::Full);

// The position after the move. Throws std::invalid_argument unless the move is
// legal there under one of the two rule sets.
Position Play(const Position& position, const std::string& move);

// The number of move sequences of the given length from the position.
std::uint64_t Perft(const Position& position, int depth, Rules rules = Rules::Full);

// Whether the king of the colour is attacked; never for a side without a king.
bool IsInCheck(const Position& position, Colour colour);

}  // namespace full_reference
