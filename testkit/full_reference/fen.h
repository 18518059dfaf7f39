#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "testkit/full_reference/position.h"

namespace full_reference {

// Reads a FEN of six fields (placement, side w/b, castling KQkq or -, en-passant
// square or -, halfmove clock, fullmove number), or the placement alone, which
// means White to move without castling rights or en passant. Anything else is
// malformed and gives nullopt. The placement is taken as written: any number of
// kings, pawns on any rank. An en-passant square must lie on the rank a pawn of
// the side not to move has just passed.
std::optional<Position> ParseFen(std::string_view fen);

// The six-field FEN of the position.
std::string ToFen(const Position& position);

}  // namespace full_reference
