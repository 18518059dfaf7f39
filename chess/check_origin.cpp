#include "chess/check_origin.h"

#include <array>
#include <optional>

#include "chess/attacks.h"
#include "chess/bitboard.h"
#include "chess/game_state.h"

namespace chess {

namespace {

struct Checkers {
    Bitboard squares;
    Bitboard sliders;
};

// Whether each checker is the man that moved to `moved` or a slider whose
// line to the king runs over a square the move left.
bool Explains(const Checkers& checkers, Square king, Bitboard left, Bitboard moved) {
    for (Bitboard set = checkers.squares & ~moved; set != 0;) {
        const Square checker = PopLowest(set);
        if (!Holds(checkers.sliders, checker) || (Between(checker, king) & left) == 0) return false;
    }
    return true;
}

// The squares from which a man of the kind and side can have come to `to`
// in one move (promotion included), as far as the board now tells: they are
// empty, and so is the path of a line move.
Bitboard Origins(int kind, Side side, Square to, Bitboard occupied) {
    const Bitboard empty = ~occupied;
    const Bitboard bit = SquareBit(to);
    Bitboard origins = 0;
    const Bitboard lastRank = RankBits(side == Side::White ? 7 : 0);
    if (kind == Pawn || (Holds(lastRank, to) && kind != King)) {
        const Bitboard behind = side == Side::White ? SouthOf(bit) : NorthOf(bit);
        origins |= behind | PawnAttacks(Opponent(side), to);
        const Bitboard doubleRank = RankBits(side == Side::White ? 3 : 4);
        if (kind == Pawn && Holds(doubleRank, to) && (behind & empty) != 0) {
            origins |= side == Side::White ? SouthOf(behind) : NorthOf(behind);
        }
    }
    if (kind != Pawn) origins |= Attacks(kind, side, to, occupied);
    return origins & empty;
}

// Whether one move of the side that just moved can give all these checks.
bool OneMoveGivesThem(const GameState& state, const Checkers& checkers, Square king, Side mover) {
    const Bitboard occupied = state.Occupied();
    for (Bitboard men = state.Pieces(mover); men != 0;) {
        const Square to = PopLowest(men);
        const int kind = KindOf(state.PieceOn(to));
        for (Bitboard from = Origins(kind, mover, to, occupied); from != 0;) {
            if (Explains(checkers, king, SquareBit(PopLowest(from)), SquareBit(to))) return true;
        }
        // En passant leaves two squares: the capturer's and the captured pawn's.
        const Bitboard landing = RankBits(mover == Side::White ? 5 : 2);
        const Bitboard captured = mover == Side::White ? SouthOf(SquareBit(to)) : NorthOf(SquareBit(to));
        if (kind == Pawn && Holds(landing, to) && (captured & occupied) == 0) {
            for (Bitboard from = PawnAttacks(Opponent(mover), to) & ~occupied; from != 0;) {
                if (Explains(checkers, king, SquareBit(PopLowest(from)) | captured, SquareBit(to))) return true;
            }
        }
    }
    // Castling leaves the king's and the rook's home squares.
    const int home = mover == Side::White ? 0 : 7;
    const PieceCode kingCode = MakePieceCode(mover, King);
    const PieceCode rookCode = MakePieceCode(mover, Rook);
    for (const auto& [kingTo, rookTo, rookFrom] : {std::array<int, 3>{6, 5, 7}, std::array<int, 3>{2, 3, 0}}) {
        if (state.PieceOn(MakeSquare(kingTo, home)) != kingCode || state.PieceOn(MakeSquare(rookTo, home)) != rookCode) {
            continue;
        }
        const Bitboard left = SquareBit(MakeSquare(4, home)) | SquareBit(MakeSquare(rookFrom, home));
        if ((left & occupied) != 0) continue;
        if (Explains(checkers, king, left, SquareBit(MakeSquare(rookTo, home)))) return true;
    }
    return false;
}

}  // namespace

std::optional<RefusalReason> CheckOriginFault(const GamePosition& position) {
    const GameState state(position);
    const Side moving = position.toMove;
    const Side mover = Opponent(moving);
    // With kings to spare the last one counts, as the reader would have it.
    const Bitboard kings = state.Pieces(moving, King);
    if (kings == 0) return std::nullopt;
    const Square king = HighestSquare(kings);
    const Bitboard attackers = state.AttackersBy(mover, king, state.Occupied());
    const Checkers checkers{attackers,
                            attackers & (state.Pieces(Queen) | state.Pieces(Rook) | state.Pieces(Bishop))};
    if (attackers == 0) return std::nullopt;
    if (CountSquares(attackers) > 2) return RefusalReason::TooManyCheckers;
    if (position.enPassant != kNoSquare) {
        // The double step went from behind the passed square to before it.
        const Bitboard passed = SquareBit(position.enPassant);
        const Bitboard from = mover == Side::White ? SouthOf(passed) : NorthOf(passed);
        const Bitboard to = mover == Side::White ? NorthOf(passed) : SouthOf(passed);
        if (!Explains(checkers, king, from, to)) return RefusalReason::CheckBeforeEnPassant;
        return std::nullopt;
    }
    if (CountSquares(attackers) == 2 && !OneMoveGivesThem(state, checkers, king, mover)) {
        return RefusalReason::ImpossibleDoubleCheck;
    }
    return std::nullopt;
}

}  // namespace chess
