#pragma once

#include "chess/bitboard.h"
#include "chess/line_attacks.h"
#include "chess/step_attacks.h"
#include "chess/vocabulary.h"

namespace chess {

// The squares that a man of the kind (a PieceKindCode) and side on `from`
// attacks, a line ending on the first occupied square.
inline Bitboard Attacks(int kind, Side side, Square from, Bitboard occupied) {
    switch (kind) {
        case King: return kKingAttacks[from];
        case Queen: return QueenAttacks(from, occupied);
        case Rook: return RookAttacks(from, occupied);
        case Bishop: return BishopAttacks(from, occupied);
        case Knight: return kKnightAttacks[from];
        default: return PawnAttacks(side, from);
    }
}

constexpr bool Slides(int kind) { return kind == Queen || kind == Rook || kind == Bishop; }

}  // namespace chess
