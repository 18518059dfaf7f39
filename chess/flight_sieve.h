#pragma once

#include <array>

#include "chess/attacks.h"
#include "chess/legal_moves.h"

// Before the helping side's last move of a helpmate: the moves of its men
// after which the mater has no mate at once, told without playing them.
// Once mated, the helping king has every square around it taken by its own
// men or attacked, and one of the mater's men has just moved and the king is
// in check. The test takes every square the mater's men could attack after
// a move of one of them, with the helping man gone from where it stood, and
// lets the helping man stand on one square more by the king.
namespace chess::legal {

template <Rules R, Side Helper>
class FlightSieve {
public:
    // The helping side is to move and has its king.
    explicit FlightSieve(const GameState& state) : state_(state), king_(state.KingSquare(Helper)) {
        const Bitboard occupied = state.Occupied() & ~SquareBit(king_);
        Bitboard set = state.Pieces(Mater);
        for (; set != 0 && count_ < kMostMen; ++count_) {
            squares_[count_] = PopLowest(set);
            kinds_[count_] = KindOf(state.PieceOn(squares_[count_]));
            attacks_[count_] = Attacks(kinds_[count_], Mater, squares_[count_], occupied);
        }
        crowded_ = set != 0;
    }

    // False only when no move of the mater can mate after the helping move.
    // A double step is judged as any other move: the mater's taking it en
    // passant goes to a square its pawn attacks and leaves the square empty,
    // both of which the sieve allows for anyway.
    bool MayLetMate(const Move& move) {
        if ((move.flags & (kEnPassant | kCastling)) != 0) return true;
        const Bitboard helping = state_.Pieces(Helper);
        if (move.from == king_) {
            if (!Holds(kingKnown_, move.to)) {
                // The king's own squares: none of its men moves to block one.
                const Bitboard occupied = state_.Occupied() & ~SquareBit(king_) & ~SquareBit(move.to);
                const Bitboard need = kKingAttacks[move.to] & ~(helping & ~SquareBit(king_));
                if (Blocks(move.to, move.to, occupied, need) == kEvery) kingPasses_ |= SquareBit(move.to);
                kingKnown_ |= SquareBit(move.to);
            }
            return Holds(kingPasses_, move.to);
        }
        return Holds(TargetsFrom(move.from), move.to);
    }

    // False only when no legal move of the helping side passes MayLetMate:
    // then its moves need not be generated.
    bool AnyMayLetMate() {
        if (crowded_) return true;
        const Bitboard helping = state_.Pieces(Helper);
        const Bitboard occupied = state_.Occupied();
        Bitboard danger = 0;
        for (int man = 0; man < count_; ++man) danger |= attacks_[man];
        if constexpr (R == Rules::Full) {
            // Taking en passant and castling pass whenever they are at hand.
            const Square passed = state_.EnPassant();
            if (passed != kNoSquare && (PawnAttacks(Mater, passed) & state_.Pieces(Helper, Pawn)) != 0) return true;
            for (const CastlingPath& path : kCastlingPaths[static_cast<int>(Helper)]) {
                if ((state_.Castling() & path.right) != 0 && king_ == path.kingFrom &&
                    Holds(state_.Pieces(Helper, Rook), path.rookFrom) && (occupied & path.empty) == 0 &&
                    (danger & path.safe) == 0) {
                    return true;
                }
            }
        }
        for (Bitboard to = kKingAttacks[king_] & ~helping & ~danger; to != 0;) {
            if (MayLetMate(Move{king_, PopLowest(to), 0, 0})) return true;
        }
        for (Bitboard men = helping & ~SquareBit(king_); men != 0;) {
            const Square from = PopLowest(men);
            const int kind = KindOf(state_.PieceOn(from));
            Bitboard reach = Attacks(kind, Helper, from, occupied) & ~helping;
            if (kind == Pawn) {
                const Bitboard single = Forward<Helper>(SquareBit(from)) & ~occupied;
                reach = single | (reach & state_.Pieces(Mater));
                if constexpr (R == Rules::Full) reach |= Forward<Helper>(single & OwnRank<Helper>(2)) & ~occupied;
            }
            if ((reach & TargetsFrom(from)) != 0) return true;
        }
        return false;
    }

private:
    static constexpr Side Mater = Opponent(Helper);
    static constexpr int kMostMen = 16;
    static constexpr Bitboard kEvery = ~Bitboard{0};

    // The squares from which a man of the kind checks the king once the
    // man on `at` has left it, from the lines through the king as it stands.
    static Bitboard Checking(int kind, Square king, Square at, Bitboard left, Bitboard diagonal, Bitboard straight) {
        if (kind == King) return 0;
        // A leaper checks from where a helping man of its kind on the king's square would attack.
        if (!Slides(kind)) return Attacks(kind, Helper, king, left);
        if (kind != Rook) diagonal = Holds(diagonal, at) ? BishopAttacks(king, left) : diagonal;
        if (kind != Bishop) straight = Holds(straight, at) ? RookAttacks(king, left) : straight;
        return (kind != Rook ? diagonal : 0) | (kind != Bishop ? straight : 0);
    }

    Bitboard TargetsFrom(Square from) {
        if (!Holds(known_, from)) {
            const Bitboard occupied = state_.Occupied() & ~SquareBit(from) & ~SquareBit(king_);
            targets_[from] = Blocks(king_, from, occupied, kKingAttacks[king_] & ~(state_.Pieces(Helper) & ~SquareBit(from)));
            known_ |= SquareBit(from);
        }
        return targets_[from];
    }

    // With the helping king on `king`, the men on `occupied` (the king and
    // the helping man that moves left out; `gone` is the square, besides the
    // king's, that the state has but `occupied` has not) and the squares by
    // the king that must be attacked in the end: every square when one move
    // of the mater may check and attack all of them, else the squares that
    // would be the only one left unattacked after such a move, for a helping
    // man to block.
    Bitboard Blocks(Square king, Square gone, Bitboard occupied, Bitboard need) const {
        if (crowded_) return kEvery;
        const int count = count_;
        const auto& squares = squares_;
        const auto& kinds = kinds_;
        std::array<Bitboard, kMostMen> attacks;
        std::array<int, kMostMen> sliders;
        int sliderCount = 0;
        // The squares attacked at all, those attacked twice or more, and those
        // the sliders attack.
        Bitboard once = 0;
        Bitboard twice = 0;
        Bitboard seenBySliders = 0;
        for (int man = 0; man < count; ++man) {
            const bool slides = Slides(kinds[man]);
            attacks[man] = slides && Holds(attacks_[man], gone) ? Attacks(kinds[man], Mater, squares[man], occupied)
                                                                : attacks_[man];
            if (slides) {
                sliders[sliderCount++] = man;
                seenBySliders |= attacks[man];
            }
            twice |= once & attacks[man];
            once |= attacks[man];
        }
        // The lines from the king, on which a slider checks.
        const Bitboard diagonal = BishopAttacks(king, occupied);
        const Bitboard straight = RookAttacks(king, occupied);
        Bitboard targets = 0;
        for (int mover = 0; mover < count; ++mover) {
            const Square at = squares[mover];
            const Bitboard left = occupied & ~SquareBit(at);
            // The others' attacks, those of the sliders it uncovers included.
            Bitboard others = twice | (once & ~attacks[mover]);
            if (Holds(seenBySliders, at)) {
                for (int slider = 0; slider < sliderCount; ++slider) {
                    const int other = sliders[slider];
                    if (other != mover && Holds(attacks[other], at)) {
                        others |= Attacks(kinds[other], Mater, squares[other], left);
                    }
                }
            }
            const bool uncovers = Holds(others, king);
            const auto mates = [&](int kind, Bitboard to) {
                // Without another man's check the mover must give one.
                if (!uncovers) to &= Checking(kind, king, at, left, diagonal, straight);
                const Bitboard open = need & ~others;
                for (; to != 0;) {
                    const Bitboard rest = open & ~Attacks(kind, Mater, PopLowest(to), left);
                    if (rest == 0) return true;
                    if (!MoreThanOne(rest)) targets |= rest;
                }
                return false;
            };
            // The squares of the mater's own men count as well: the helping
            // man may take one, and the mover take it back.
            const int kind = kinds[mover];
            if (kind != Pawn) {
                if (mates(kind, kind == King ? kKingAttacks[at] : attacks[mover])) return kEvery;
                continue;
            }
            // A pawn may take on any square it attacks: the helping man may arrive there.
            const Bitboard single = Forward<Mater>(SquareBit(at)) & ~occupied;
            Bitboard reach = single | PawnAttacks(Mater, at);
            if constexpr (R == Rules::Full) reach |= Forward<Mater>(single & OwnRank<Mater>(2)) & ~occupied;
            const Bitboard promoting = R == Rules::Full ? reach & OwnRank<Mater>(7) : 0;
            if (mates(Pawn, reach & ~promoting) || mates(Queen, promoting) || mates(Knight, promoting)) return kEvery;
        }
        if constexpr (R == Rules::Full) {
            // Castling moves two men: the king adds what it attacks where it lands.
            for (const CastlingPath& path : kCastlingPaths[static_cast<int>(Mater)]) {
                // Without the right, the men at home or the squares between them empty there is none.
                if ((state_.Castling() & path.right) == 0 || !Holds(state_.Pieces(Mater, King), path.kingFrom) ||
                    !Holds(state_.Pieces(Mater, Rook), path.rookFrom) || (occupied & path.empty) != 0) {
                    continue;
                }
                const Bitboard moved = SquareBit(path.kingFrom) | SquareBit(path.rookFrom);
                const Bitboard left = occupied & ~moved;
                Bitboard cover = kKingAttacks[path.kingTo] | RookAttacks(detail::RookHopFor(path.kingTo).to, left);
                for (int other = 0; other < count; ++other) {
                    if (Holds(moved, squares[other])) continue;
                    cover |= Slides(kinds[other]) && (attacks[other] & moved) != 0
                                 ? Attacks(kinds[other], Mater, squares[other], left)
                                 : attacks[other];
                }
                if (!Holds(cover, king)) continue;
                const Bitboard rest = need & ~cover;
                if (rest == 0) return kEvery;
                if (!MoreThanOne(rest)) targets |= rest;
            }
        }
        return targets;
    }

    const GameState& state_;
    Square king_;
    // The mater's men and their attacks through the helping king.
    std::array<Square, kMostMen> squares_{};
    std::array<int, kMostMen> kinds_{};
    std::array<Bitboard, kMostMen> attacks_{};
    int count_ = 0;
    bool crowded_ = false;  // more men than a game has: every move passes
    Bitboard known_ = 0;  // the squares of the men whose targets are worked out
    SquareTable<Bitboard> targets_{};
    Bitboard kingKnown_ = 0;  // the king's targets judged, and those that pass
    Bitboard kingPasses_ = 0;
};

}  // namespace chess::legal
