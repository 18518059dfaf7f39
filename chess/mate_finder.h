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

// A side's men by the way they attack, so that a square can be asked about
// after a move that is not played.
struct Attackers {
    Bitboard pawns = 0;
    Bitboard knights = 0;
    Bitboard diagonal = 0;  // bishops and queens
    Bitboard straight = 0;  // rooks and queens
    Bitboard king = 0;
};

template <Side By>
Attackers AttackersOf(const GameState& state) {
    const Bitboard queens = state.Pieces(Queen);
    return {state.Pieces(By, Pawn), state.Pieces(By, Knight), state.Pieces(By) & (state.Pieces(Bishop) | queens),
            state.Pieces(By) & (state.Pieces(Rook) | queens), state.Pieces(By, King)};
}

// The men after one of them, of the kind given, went from `from` to `to`.
inline Attackers AfterMove(Attackers men, Square from, Square to, int kind) {
    const Bitboard left = ~SquareBit(from);
    const Bitboard arrived = SquareBit(to);
    men.pawns = (men.pawns & left) | (kind == Pawn ? arrived : 0);
    men.knights = (men.knights & left) | (kind == Knight ? arrived : 0);
    men.diagonal = (men.diagonal & left) | (kind == Bishop || kind == Queen ? arrived : 0);
    men.straight = (men.straight & left) | (kind == Rook || kind == Queen ? arrived : 0);
    men.king = (men.king & left) | (kind == King ? arrived : 0);
    return men;
}

// The lines through a square on an empty board, for telling cheaply that no
// slider stands on one.
struct OpenLines {
    Bitboard straight = 0;
    Bitboard diagonal = 0;
};

inline constexpr SquareTable<OpenLines> kOpenLines = [] {
    SquareTable<OpenLines> lines{};
    for (const Square square : kAllSquares) {
        lines[square] = {RayWalk(square, 0, true, true), RayWalk(square, 0, false, true)};
    }
    return lines;
}();

// Whether one of the men attacks the square, with the given occupied squares
// and `By` the men's side. The sliders' tables are read only when a slider
// stands on a line through the square.
template <Side By>
bool Covers(const Attackers& men, Square square, Bitboard occupied) {
    if (((PawnAttacks(Opponent(By), square) & men.pawns) | (kKnightAttacks[square] & men.knights) |
         (kKingAttacks[square] & men.king)) != 0) {
        return true;
    }
    if ((men.straight & kOpenLines[square].straight) != 0 && (men.straight & RookAttacks(square, occupied)) != 0) {
        return true;
    }
    return (men.diagonal & kOpenLines[square].diagonal) != 0 && (men.diagonal & BishopAttacks(square, occupied)) != 0;
}

// Whether, after the side's move, the opposing king has a square to go to
// that nothing attacks: told without playing the move, which must be none
// of castling, en passant and promotion.
template <Side Us>
bool KingFleesAfter(const GameState& state, const Attackers& men, const Move& move) {
    constexpr Side Them = Opponent(Us);
    const Square king = state.KingSquare(Them);
    const Attackers after = AfterMove(men, move.from, move.to, KindOf(state.PieceOn(move.from)));
    const Bitboard occupied = ((state.Occupied() & ~SquareBit(move.from)) | SquareBit(move.to)) ^ SquareBit(king);
    for (Bitboard flights = kKingAttacks[king] & ~(state.Pieces(Them) & ~SquareBit(move.to)); flights != 0;) {
        if (!Covers<Us>(after, PopLowest(flights), occupied)) return true;
    }
    return false;
}

// Whether the side, which stands in check, has a legal move of another man
// than the king: the generator's answer to a check, king moves left out.
template <Rules R, Side Us>
bool AnswersCheckWithoutTheKing(const GameState& state) {
    const Square king = state.KingSquare(Us);
    const Bitboard checkers = state.AttackersBy(Opponent(Us), king, state.Occupied());
    if (MoreThanOne(checkers)) return false;
    AnySink any;
    const Bitboard allowed = checkers | Between(king, LowestSquare(checkers));
    if (PieceMoves<R, Us>(state, any, allowed, Pinned<Us>(state, king), king)) return true;
    if constexpr (R == Rules::Full) return EnPassantMoves<Us>(state, any, king);
    return false;
}

// Whether the side, which stands in check, has a legal move. The king's
// flights are asked about one square at a time, which most often finds a
// reply without the attack map of every opposing man.
template <Rules R, Side Us>
bool AnswersCheck(const GameState& state) {
    constexpr Side Them = Opponent(Us);
    const Bitboard kingBit = state.Pieces(Us, King);
    const Square king = LowestSquare(kingBit);
    const Bitboard occupied = state.Occupied() ^ kingBit;
    const Attackers men = AttackersOf<Them>(state);
    for (Bitboard flights = kKingAttacks[king] & ~state.Pieces(Us); flights != 0;) {
        if (!Covers<Them>(men, PopLowest(flights), occupied)) return true;
    }
    return AnswersCheckWithoutTheKing<R, Us>(state);
}

// Whether a check mates. The king's flights are looked at before the move is
// played: most checks leave one.
template <Rules R, Side Us>
bool CheckMates(GameState& state, const Attackers& men, const Move& move) {
    const bool plain = move.promotion == 0 && (move.flags & (kCastling | kEnPassant)) == 0;
    if (plain && KingFleesAfter<Us>(state, men, move)) return false;
    const Undo undo = state.Make(move);
    const bool answered =
        plain ? AnswersCheckWithoutTheKing<R, Opponent(Us)>(state) : AnswersCheck<R, Opponent(Us)>(state);
    state.Unmake(move, undo);
    return !answered;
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
