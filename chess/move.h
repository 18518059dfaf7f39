#pragma once

#include <array>
#include <cstdint>

#include "chess/vocabulary.h"

namespace chess {

enum MoveFlag : std::uint8_t {
    kCapture = 1,
    kEnPassant = 2,  // always with kCapture
    kCastling = 4,   // the king's move; the rook goes with it
    kDoubleStep = 8,
};

// One move: the squares (a1 = 0), the piece a pawn becomes (Queen, Rook,
// Knight or Bishop of PieceKindCode, 0 for none; King is never one) and
// MoveFlag bits. Castling is the king's move, e1g1. A plain aggregate, so
// that a move list is not cleared when it is made; write Move{} for zeros.
// What a pawn may become, in the order the generator gives the promotions.
inline constexpr std::array<PieceKindCode, 4> kPromotionKinds = {Queen, Rook, Bishop, Knight};

struct Move {
    Square from;
    Square to;
    std::uint8_t promotion;
    std::uint8_t flags;

    bool Is(MoveFlag flag) const { return (flags & flag) != 0; }
    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace chess
