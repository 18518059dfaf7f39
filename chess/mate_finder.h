#pragma once

#include <array>

#include "chess/legal_moves.h"

// Mates in one for the core's hot loops: which moves give check, told from
// the lines to the opposing king without playing them, and the first mate.
namespace chess::legal {

template <Side Us>
class CheckLines {
public:
    // The opposing king must be on the board.
    explicit CheckLines(const GameState& state) : king_(state.KingSquare(Opponent(Us))) {
        const Bitboard occupied = state.Occupied();
        const Bitboard own = state.Pieces(Us);
        squares_[King] = 0;
        squares_[Pawn] = PawnAttacks(Opponent(Us), king_);
        squares_[Knight] = kKnightAttacks[king_];
        squares_[Bishop] = BishopAttacks(king_, occupied);
        squares_[Rook] = RookAttacks(king_, occupied);
        squares_[Queen] = squares_[Bishop] | squares_[Rook];
        Bitboard snipers = (RookAttacks(king_, 0) & own & (state.Pieces(Rook) | state.Pieces(Queen))) |
                           (BishopAttacks(king_, 0) & own & (state.Pieces(Bishop) | state.Pieces(Queen)));
        while (snipers != 0) {
            const Bitboard between = Between(king_, PopLowest(snipers)) & occupied;
            if (between != 0 && !MoreThanOne(between) && (between & own) != 0) uncovering_ |= between;
        }
    }

    // Whether a legal move of the side gives check; castling, en passant and
    // promotions are played to see.
    bool GivesCheck(GameState& state, const Move& move) const {
        if (move.promotion != 0 || (move.flags & (kCastling | kEnPassant)) != 0) {
            const Undo undo = state.Make(move);
            const bool check = state.KingAttacked(Opponent(Us));
            state.Unmake(move, undo);
            return check;
        }
        if (Holds(squares_[KindOf(state.PieceOn(move.from))], move.to)) return true;
        return Holds(uncovering_, move.from) && !Holds(LineThrough(king_, move.from), move.to);
    }

    // False only when no move of the side can give check: every man's
    // reach, legal or not, misses the checking squares, nothing uncovers a
    // line and no move of the kinds GivesCheck plays is at hand.
    bool MayCheck(const GameState& state) const {
        if (uncovering_ != 0 || state.EnPassant() != kNoSquare) return true;
        if ((state.Castling() & (Us == Side::White ? kWhiteShort | kWhiteLong : kBlackShort | kBlackLong)) != 0) {
            return true;
        }
        const Bitboard occupied = state.Occupied();
        const Bitboard free = ~state.Pieces(Us);
        const Bitboard pawns = state.Pieces(Us, Pawn);
        if ((pawns & OwnRank<Us>(6)) != 0) return true;
        const Bitboard single = Forward<Us>(pawns) & ~occupied;
        const Bitboard twice = Forward<Us>(single & OwnRank<Us>(2)) & ~occupied;
        if (((single | twice | (PawnAttackSet<Us>(pawns) & state.Pieces(Opponent(Us)))) & squares_[Pawn]) != 0) {
            return true;
        }
        for (Bitboard set = state.Pieces(Us, Knight); set != 0;) {
            if ((kKnightAttacks[PopLowest(set)] & squares_[Knight] & free) != 0) return true;
        }
        const Bitboard queens = state.Pieces(Queen);
        for (Bitboard set = state.Pieces(Us) & (state.Pieces(Bishop) | queens); set != 0;) {
            const Square from = PopLowest(set);
            if ((BishopAttacks(from, occupied) & squares_[KindOf(state.PieceOn(from))] & free) != 0) return true;
        }
        for (Bitboard set = state.Pieces(Us) & (state.Pieces(Rook) | queens); set != 0;) {
            const Square from = PopLowest(set);
            if ((RookAttacks(from, occupied) & squares_[KindOf(state.PieceOn(from))] & free) != 0) return true;
        }
        return false;
    }

    // The targets to which the piece on `from` checks by moving there, for
    // moves that are no castling, en passant or promotion.
    Bitboard CheckingTargets(const GameState& state, Square from, Bitboard targets) const {
        Bitboard checking = targets & squares_[KindOf(state.PieceOn(from))];
        if (Holds(uncovering_, from)) checking |= targets & ~LineThrough(king_, from);
        return checking;
    }

    // The opposing king's square, the squares from which a man of a kind
    // checks it, and the side's men that uncover a line to it by moving.
    Square OpposingKing() const { return king_; }
    Bitboard CheckSquares(PieceKindCode kind) const { return squares_[kind]; }
    Bitboard Uncovering() const { return uncovering_; }

private:
    Square king_;
    std::array<Bitboard, 6> squares_{};  // by PieceKindCode: where a piece of that kind checks from
    Bitboard uncovering_ = 0;            // the side's men that alone block one of its lines to the king
};

// Whether the move, played, leaves the opponent without a legal move.
template <Rules R, Side Us>
bool LeavesNoMove(GameState& state, const Move& move) {
    const Undo undo = state.Make(move);
    AnySink any;
    Generate<R, Opponent(Us)>(state, any);
    state.Unmake(move, undo);
    return !any.found;
}

// The first mate among the moves, the hint tried first; false when none
// mates or the opponent has no king. The hint becomes the mate found.
template <Rules R, Side Us>
bool FindMate(GameState& state, const MoveList& moves, Move& hint) {
    if (state.Pieces(Opponent(Us), King) == 0) return false;
    const CheckLines<Us> lines(state);
    for (const Move& move : moves) {
        if (move == hint && lines.GivesCheck(state, move) && LeavesNoMove<R, Us>(state, move)) return true;
    }
    for (const Move& move : moves) {
        if (move != hint && lines.GivesCheck(state, move) && LeavesNoMove<R, Us>(state, move)) {
            hint = move;
            return true;
        }
    }
    return false;
}

}  // namespace chess::legal
