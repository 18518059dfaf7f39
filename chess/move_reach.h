#pragma once

#include "chess/attacks.h"
#include "chess/legal_moves.h"

namespace chess::legal {

// Whether a move remembered from another position is one of the side's
// moves here once its own king is seen safe after it: the side's man stands
// on `from`, reaches `to` by its kind's rule, and the capture flag and the
// promotion fit what it meets there. Castling, en passant and double steps
// are never recognised; a search that misses a move here finds it in the
// generated list.
template <Rules R, Side Us>
bool Reaches(const GameState& state, const Move& move) {
    if ((move.flags & ~kCapture) != 0 || !Holds(state.Pieces(Us), move.from) || Holds(state.Pieces(Us), move.to)) {
        return false;
    }
    if (Holds(state.Pieces(Opponent(Us)), move.to) != move.Is(kCapture)) return false;
    const Bitboard occupied = state.Occupied();
    const int kind = KindOf(state.PieceOn(move.from));
    if (kind == Pawn) {
        const bool promotes = R == Rules::Full && Holds(OwnRank<Us>(7), move.to);
        if (promotes != (move.promotion != 0)) return false;
        const Bitboard reach =
            move.Is(kCapture) ? PawnAttacks(Us, move.from) : Forward<Us>(SquareBit(move.from)) & ~occupied;
        return Holds(reach, move.to);
    }
    return move.promotion == 0 && Holds(Attacks(kind, Us, move.from, occupied), move.to);
}

}  // namespace chess::legal
