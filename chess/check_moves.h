#pragma once

#include "chess/check_sink.h"
#include "chess/legal_moves.h"
#include "chess/mate_finder.h"
#include "chess/move_list.h"

namespace chess::legal {

// Every legal move of the side that gives check: the moves the generator
// keeps in a CheckSink, in an order of their own, for the searches' mates in
// one. Out of check, with no castling right and a king that uncovers no
// line, no king move can check: the squares the king may go to are never
// worked out, and of the pawns only those that can reach a checking square,
// promote or uncover a line are looked at. Otherwise the generator does it.
template <Rules R, Side Us>
void GenerateChecks(GameState& state, const CheckLines<Us>& lines, MoveList& checks) {
    constexpr Side Them = Opponent(Us);
    CheckSink<Us> sink{state, lines, checks};
    const Square king = state.KingSquare(Us);
    const Bitboard uncovering = lines.Uncovering();
    const bool mayCastle =
        R == Rules::Full &&
        (state.Castling() & (Us == Side::White ? kWhiteShort | kWhiteLong : kBlackShort | kBlackLong)) != 0;
    if (king == kNoSquare || mayCastle || Holds(uncovering, king) || state.KingAttacked(Us)) {
        Generate<R, Us>(state, sink);
        return;
    }
    const Bitboard own = state.Pieces(Us);
    const Bitboard opponents = state.Pieces(Them);
    const Bitboard occupied = own | opponents;
    const Bitboard pinned = Pinned<Us>(state, king);
    const Square target = lines.OpposingKing();
    // The targets that check, of those that the man on `from` reaches.
    const auto checking = [&](Square from, Bitboard targets, PieceKindCode kind) {
        Bitboard found = targets & lines.CheckSquares(kind);
        if (Holds(uncovering, from)) found |= targets & ~LineThrough(target, from);
        return Holds(pinned, from) ? found & LineThrough(king, from) : found;
    };
    const auto add = [&](Square from, Bitboard targets) {
        while (targets != 0) {
            const Square to = PopLowest(targets);
            checks.Add(Move{from, to, 0, static_cast<std::uint8_t>(Holds(opponents, to) ? kCapture : 0)});
        }
    };
    for (Bitboard set = state.Pieces(Us, Knight) & ~pinned; set != 0;) {
        const Square from = PopLowest(set);
        add(from, checking(from, kKnightAttacks[from] & ~own, Knight));
    }
    const Bitboard queens = state.Pieces(Queen);
    for (Bitboard set = own & (state.Pieces(Bishop) | queens); set != 0;) {
        const Square from = PopLowest(set);
        add(from, checking(from, BishopAttacks(from, occupied) & ~own, Holds(queens, from) ? Queen : Bishop));
    }
    for (Bitboard set = own & (state.Pieces(Rook) | queens); set != 0;) {
        const Square from = PopLowest(set);
        add(from, checking(from, RookAttacks(from, occupied) & ~own, Holds(queens, from) ? Queen : Rook));
    }
    const Bitboard pawnChecks = lines.CheckSquares(Pawn);
    const Bitboard reaching =
        Forward<Them>(pawnChecks) | Forward<Them>(Forward<Them>(pawnChecks)) | PawnAttackSet<Them>(pawnChecks);
    for (Bitboard set = state.Pieces(Us, Pawn) & (reaching | uncovering | OwnRank<Us>(6)); set != 0;) {
        const Square from = PopLowest(set);
        const Bitboard line = Holds(pinned, from) ? LineThrough(king, from) : ~Bitboard{0};
        const Bitboard single = Forward<Us>(SquareBit(from)) & ~occupied;
        const Bitboard targets = (single | (PawnAttacks(Us, from) & opponents)) & line;
        if constexpr (R == Rules::Full) {
            if (Holds(OwnRank<Us>(6), from)) {
                for (Bitboard promotions = targets; promotions != 0;) {
                    const Square to = PopLowest(promotions);
                    sink.AddPromotions(from, to, Holds(opponents, to) ? kCapture : 0);
                }
                continue;
            }
            sink.AddTargets(from, targets, opponents);
            const Bitboard twice = Forward<Us>(single & OwnRank<Us>(2)) & ~occupied & line;
            if (twice != 0) sink.Add(Move{from, LowestSquare(twice), 0, kDoubleStep});
        } else {
            sink.AddTargets(from, targets, opponents);
        }
    }
    if constexpr (R == Rules::Full) EnPassantMoves<Us>(state, sink, king);
}

}  // namespace chess::legal
