#pragma once

#include "chess/legal_moves.h"

// How many legal moves the side to move has, counted without listing them:
// perft's last ply. The same moves as legal::Generate, the pawns that no
// pin holds counted all at once.
namespace chess::legal {

template <Rules R, Side Us>
int CountPawnMoves(const GameState& state, Bitboard allowed, Bitboard pinned, Square king) {
    const Bitboard opponents = state.Pieces(Opponent(Us));
    const Bitboard empty = ~state.Occupied();
    const Bitboard pawns = state.Pieces(Us, Pawn);
    const Bitboard free = pawns & ~pinned;
    const Bitboard single = Forward<Us>(free) & empty;
    const Bitboard ahead = Forward<Us>(free);
    const Bitboard west = ((ahead & ~kFileA) >> 1) & opponents & allowed;
    const Bitboard east = ((ahead & ~kFileH) << 1) & opponents & allowed;
    const Bitboard steps = single & allowed;
    // Each promotion counts four times.
    const Bitboard last = R == Rules::Full ? OwnRank<Us>(7) : 0;
    int count = CountSquares(steps & ~last) + CountSquares(west & ~last) + CountSquares(east & ~last) +
                4 * (CountSquares(steps & last) + CountSquares(west & last) + CountSquares(east & last));
    if constexpr (R == Rules::Full) count += CountSquares(Forward<Us>(single & OwnRank<Us>(2)) & empty & allowed);
    for (Bitboard set = pawns & pinned; set != 0;) {
        const Square from = PopLowest(set);
        const Bitboard line = LineThrough(king, from);
        const Bitboard once = Forward<Us>(SquareBit(from)) & empty;
        const Bitboard targets = (once | (PawnAttacks(Us, from) & opponents)) & allowed & line;
        count += CountSquares(targets & ~last) + 4 * CountSquares(targets & last);
        if constexpr (R == Rules::Full) count += CountSquares(Forward<Us>(once & OwnRank<Us>(2)) & empty & allowed & line);
    }
    return count;
}

template <Rules R, Side Us>
int CountPieceMoves(const GameState& state, Bitboard allowed, Bitboard pinned, Square king) {
    const Bitboard own = state.Pieces(Us);
    const Bitboard occupied = state.Occupied();
    int count = 0;
    for (Bitboard set = state.Pieces(Us, Knight) & ~pinned; set != 0;) {
        count += CountSquares(kKnightAttacks[PopLowest(set)] & allowed);
    }
    for (Bitboard set = own & (state.Pieces(Bishop) | state.Pieces(Queen)); set != 0;) {
        const Square from = PopLowest(set);
        Bitboard targets = BishopAttacks(from, occupied) & allowed;
        if (Holds(pinned, from)) targets &= LineThrough(king, from);
        count += CountSquares(targets);
    }
    for (Bitboard set = own & (state.Pieces(Rook) | state.Pieces(Queen)); set != 0;) {
        const Square from = PopLowest(set);
        Bitboard targets = RookAttacks(from, occupied) & allowed;
        if (Holds(pinned, from)) targets &= LineThrough(king, from);
        count += CountSquares(targets);
    }
    return count + CountPawnMoves<R, Us>(state, allowed, pinned, king);
}

// Counts what the en-passant generator offers.
struct Tally {
    int count = 0;

    bool Add(const Move&) {
        ++count;
        return false;
    }
};

template <Rules R, Side Us>
int CountMoves(const GameState& state) {
    constexpr Side Them = Opponent(Us);
    const Bitboard own = state.Pieces(Us);
    const Bitboard occupied = state.Occupied();
    const Bitboard kingBit = state.Pieces(Us, King);
    if constexpr (R == Rules::Restricted) {
        if (kingBit == 0) return CountPieceMoves<R, Us>(state, ~own, 0, kNoSquare);
    }
    const Square king = LowestSquare(kingBit);
    const Bitboard danger = AttackedBy<Them>(state, occupied ^ kingBit);
    int count = CountSquares(kKingAttacks[king] & ~own & ~danger);
    const Bitboard checkers = state.AttackersBy(Them, king, occupied);
    if (MoreThanOne(checkers)) return count;
    Bitboard allowed = ~own;
    if (checkers != 0) {
        allowed = checkers | Between(king, LowestSquare(checkers));
    } else if constexpr (R == Rules::Full) {
        for (const CastlingPath& path : kCastlingPaths[static_cast<int>(Us)]) {
            count += CastlingOpen<Us>(state, path, king, danger) ? 1 : 0;
        }
    }
    count += CountPieceMoves<R, Us>(state, allowed, Pinned<Us>(state, king), king);
    if constexpr (R == Rules::Full) {
        Tally tally;
        EnPassantMoves<Us>(state, tally, king);
        count += tally.count;
    }
    return count;
}

template <Rules R>
int CountMoves(const GameState& state) {
    return state.ToMove() == Side::White ? CountMoves<R, Side::White>(state) : CountMoves<R, Side::Black>(state);
}

}  // namespace chess::legal
