#pragma once

#include <array>

#include "chess/legal_moves.h"

// Before the helping side's last move of a helpmate: the moves of its men
// after which the mater has no mate at once, told without playing them.
// Once mated, the helping king has every square around it taken by its own
// men or attacked, and one of the mater's men has just moved and the king is
// in check. The test takes every square the mater's men could attack after
// a move of one of them, with the helping man gone from where it stood, and
// lets the helping man stand on one square more by the king.
namespace chess::legal {

template <Side By>
Bitboard ManAttacks(int kind, Square from, Bitboard occupied) {
    switch (kind) {
    case King:
        return kKingAttacks[from];
    case Queen:
        return BishopAttacks(from, occupied) | RookAttacks(from, occupied);
    case Rook:
        return RookAttacks(from, occupied);
    case Bishop:
        return BishopAttacks(from, occupied);
    case Knight:
        return kKnightAttacks[from];
    default:
        return PawnAttacks(By, from);
    }
}

template <Rules R, Side Helper>
class FlightSieve {
public:
    // The helping side is to move and has its king.
    explicit FlightSieve(const GameState& state) : state_(state), king_(state.KingSquare(Helper)) {}

    // False only when no move of the mater can mate after the helping move.
    bool MayLetMate(const Move& move) {
        if (KindOf(state_.PieceOn(move.from)) == King ||
            (move.flags & (kEnPassant | kCastling | kDoubleStep)) != 0) {
            return true;
        }
        if (!Holds(known_, move.from)) {
            targets_[move.from] = TargetsFrom(move.from);
            known_ |= SquareBit(move.from);
        }
        return Holds(targets_[move.from], move.to);
    }

private:
    static constexpr Side Mater = Opponent(Helper);
    static constexpr int kMostMen = 16;

    static constexpr bool Slides(int kind) { return kind == Queen || kind == Rook || kind == Bishop; }

    // Where the man leaving `from` may go and leave a mate possible: every
    // square, or the one square by the king it must stand on.
    Bitboard TargetsFrom(Square from) const {
        const Bitboard occupied = state_.Occupied() & ~SquareBit(from) & ~SquareBit(king_);
        const Bitboard mater = state_.Pieces(Mater);
        const Bitboard need = kKingAttacks[king_] & ~(state_.Pieces(Helper) & ~SquareBit(from));
        std::array<Square, kMostMen> squares{};
        std::array<int, kMostMen> kinds{};
        std::array<Bitboard, kMostMen> attacks{};
        int count = 0;
        for (Bitboard set = mater; set != 0 && count < kMostMen; ++count) {
            squares[count] = PopLowest(set);
            kinds[count] = KindOf(state_.PieceOn(squares[count]));
            attacks[count] = ManAttacks<Mater>(kinds[count], squares[count], occupied);
        }
        if (CountSquares(mater) > kMostMen) return ~Bitboard{0};
        Bitboard targets = 0;
        for (int mover = 0; mover < count; ++mover) {
            const Square at = squares[mover];
            const Bitboard left = occupied & ~SquareBit(at);
            // The others' attacks, those of the sliders it uncovers included.
            Bitboard others = 0;
            for (int other = 0; other < count; ++other) {
                if (other == mover) continue;
                others |= Slides(kinds[other]) && Holds(attacks[other], at)
                              ? ManAttacks<Mater>(kinds[other], squares[other], left)
                              : attacks[other];
            }
            const Bitboard open = need & ~others;
            const bool uncovers = Holds(others, king_);
            const auto mates = [&](int kind, Bitboard to) {
                // Without another man's check the mover must give one.
                if (!uncovers) to &= kind == King ? 0 : ManAttacks<Helper>(kind, king_, left);
                for (; to != 0;) {
                    const Bitboard rest = open & ~ManAttacks<Mater>(kind, PopLowest(to), left);
                    if (rest == 0) return true;
                    if (!MoreThanOne(rest)) targets |= rest;
                }
                return false;
            };
            // The squares of the mater's own men count as well: the helping
            // man may take one, and the mover take it back.
            const int kind = kinds[mover];
            if (kind != Pawn) {
                if (mates(kind, kind == King ? kKingAttacks[at] : attacks[mover])) return ~Bitboard{0};
                continue;
            }
            // A pawn may take on any square it attacks: the helping man may arrive there.
            const Bitboard single = Forward<Mater>(SquareBit(at)) & ~occupied;
            Bitboard reach = single | PawnAttacks(Mater, at);
            if constexpr (R == Rules::Full) reach |= Forward<Mater>(single & OwnRank<Mater>(2)) & ~occupied;
            const Bitboard promoting = R == Rules::Full ? reach & OwnRank<Mater>(7) : 0;
            if (mates(Pawn, reach & ~promoting) || mates(Queen, promoting) || mates(Knight, promoting)) return ~Bitboard{0};
        }
        if constexpr (R == Rules::Full) {
            // Castling moves two men: the king adds what it attacks where it lands.
            for (const CastlingPath& path : kCastlingPaths[static_cast<int>(Mater)]) {
                if ((state_.Castling() & path.right) == 0) continue;
                const Bitboard left = occupied & ~SquareBit(path.kingFrom) & ~SquareBit(path.rookFrom);
                Bitboard cover = kKingAttacks[path.kingTo] | RookAttacks(detail::RookHopFor(path.kingTo).to, left);
                for (int other = 0; other < count; ++other) {
                    if (squares[other] == path.kingFrom || squares[other] == path.rookFrom) continue;
                    cover |= Slides(kinds[other]) ? ManAttacks<Mater>(kinds[other], squares[other], left) : attacks[other];
                }
                if (!Holds(cover, king_)) continue;
                const Bitboard rest = need & ~cover;
                if (rest == 0) return ~Bitboard{0};
                if (!MoreThanOne(rest)) targets |= rest;
            }
        }
        return targets;
    }

    const GameState& state_;
    Square king_;
    Bitboard known_ = 0;
    SquareTable<Bitboard> targets_{};
};

}  // namespace chess::legal
