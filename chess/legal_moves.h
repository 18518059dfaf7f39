#pragma once

#include <array>

#include "chess/bitboard.h"
#include "chess/game_state.h"
#include "chess/line_attacks.h"
#include "chess/move_list.h"
#include "chess/step_attacks.h"
#include "chess/vocabulary.h"

// The legal move generator as a template over the rules, the side to move
// and what becomes of the moves (a list, or only whether there is one), for
// the core's own hot loops; others use chess/move_generation.h, and
// chess/move_count.h counts them.
namespace chess::legal {

struct ListSink {
    MoveList& moves;

    bool Add(const Move& move) {
        moves.Add(move);
        return false;
    }
    bool AddTargets(Square from, Bitboard targets, Bitboard opponents) {
        while (targets != 0) {
            const Square to = PopLowest(targets);
            moves.Add(Move{from, to, 0,
                           static_cast<std::uint8_t>(Holds(opponents, to) ? kCapture : 0)});
        }
        return false;
    }
    bool AddPromotions(Square from, Square to, std::uint8_t flags) {
        for (const PieceKindCode piece : kPromotionKinds) {
            moves.Add(Move{from, to,
                           static_cast<std::uint8_t>(piece), flags});
        }
        return false;
    }
};

// Stops the generator at the first move.
struct AnySink {
    bool found = false;

    bool Add(const Move&) { return found = true; }
    bool AddTargets(Square, Bitboard targets, Bitboard) { return found = targets != 0; }
    bool AddPromotions(Square, Square, std::uint8_t) { return found = true; }
};

template <Side Us>
constexpr Bitboard Forward(Bitboard set) {
    return Us == Side::White ? NorthOf(set) : SouthOf(set);
}

// A rank counted from the side's own first rank, 0..7.
template <Side Us>
constexpr Bitboard OwnRank(int rank) {
    return RankBits(Us == Side::White ? rank : 7 - rank);
}

template <Side By>
Bitboard PawnAttackSet(Bitboard pawns) {
    const Bitboard ahead = Forward<By>(pawns);
    return ((ahead & ~kFileA) >> 1) | ((ahead & ~kFileH) << 1);
}

// Every square that a piece of `By` attacks, with the given occupied squares.
template <Side By>
Bitboard AttackedBy(const GameState& state, Bitboard occupied) {
    Bitboard attacked = PawnAttackSet<By>(state.Pieces(By, Pawn));
    for (Bitboard set = state.Pieces(By, Knight); set != 0;) attacked |= kKnightAttacks[PopLowest(set)];
    for (Bitboard set = state.Pieces(By) & (state.Pieces(Bishop) | state.Pieces(Queen)); set != 0;) {
        attacked |= BishopAttacks(PopLowest(set), occupied);
    }
    for (Bitboard set = state.Pieces(By) & (state.Pieces(Rook) | state.Pieces(Queen)); set != 0;) {
        attacked |= RookAttacks(PopLowest(set), occupied);
    }
    for (Bitboard set = state.Pieces(By, King); set != 0;) attacked |= kKingAttacks[PopLowest(set)];
    return attacked;
}

// The side's men that stand alone between its king and an opposing slider.
template <Side Us>
Bitboard Pinned(const GameState& state, Square king) {
    constexpr Side Them = Opponent(Us);
    const Bitboard opponents = state.Pieces(Them);
    Bitboard snipers =
        (RookAttacks(king, opponents) & opponents & (state.Pieces(Rook) | state.Pieces(Queen))) |
        (BishopAttacks(king, opponents) & opponents & (state.Pieces(Bishop) | state.Pieces(Queen)));
    Bitboard pinned = 0;
    while (snipers != 0) {
        const Bitboard between = Between(king, PopLowest(snipers)) & state.Pieces(Us);
        if (between != 0 && !MoreThanOne(between)) pinned |= between;
    }
    return pinned;
}

struct CastlingPath {
    CastlingRight right;
    Square kingFrom;
    Square kingTo;
    Square rookFrom;
    Bitboard empty;  // the squares between king and rook
    Bitboard safe;   // the squares the king crosses and lands on
};

inline constexpr std::array<std::array<CastlingPath, 2>, 2> kCastlingPaths = {{
    {{{kWhiteShort, MakeSquare(4, 0), MakeSquare(6, 0), MakeSquare(7, 0), 0x60ull, 0x60ull},
      {kWhiteLong, MakeSquare(4, 0), MakeSquare(2, 0), MakeSquare(0, 0), 0x0eull, 0x0cull}}},
    {{{kBlackShort, MakeSquare(4, 7), MakeSquare(6, 7), MakeSquare(7, 7), 0x60ull << 56, 0x60ull << 56},
      {kBlackLong, MakeSquare(4, 7), MakeSquare(2, 7), MakeSquare(0, 7), 0x0eull << 56, 0x0cull << 56}}},
}};

// Whether the side out of check may castle along the path: the right, king
// and rook at home, the squares between them empty, and none the king
// crosses or lands on attacked.
template <Side Us>
[[gnu::always_inline]] inline bool CastlingOpen(const GameState& state, const CastlingPath& path, Square king, Bitboard danger) {
    return (state.Castling() & path.right) != 0 && king == path.kingFrom &&
           Holds(state.Pieces(Us, Rook), path.rookFrom) && (state.Occupied() & path.empty) == 0 &&
           (danger & path.safe) == 0;
}

// The moves of everything but the king. `allowed` holds the targets that
// answer a check (all but the side's own men when there is none).
template <Rules R, Side Us, class Sink>
bool PieceMoves(const GameState& state, Sink& sink, Bitboard allowed, Bitboard pinned, Square king) {
    constexpr Side Them = Opponent(Us);
    const Bitboard own = state.Pieces(Us);
    const Bitboard opponents = state.Pieces(Them);
    const Bitboard occupied = own | opponents;
    for (Bitboard set = state.Pieces(Us, Knight) & ~pinned; set != 0;) {
        const Square from = PopLowest(set);
        if (sink.AddTargets(from, kKnightAttacks[from] & allowed, opponents)) return true;
    }
    for (Bitboard set = own & (state.Pieces(Bishop) | state.Pieces(Queen)); set != 0;) {
        const Square from = PopLowest(set);
        Bitboard targets = BishopAttacks(from, occupied) & allowed;
        if (Holds(pinned, from)) targets &= LineThrough(king, from);
        if (sink.AddTargets(from, targets, opponents)) return true;
    }
    for (Bitboard set = own & (state.Pieces(Rook) | state.Pieces(Queen)); set != 0;) {
        const Square from = PopLowest(set);
        Bitboard targets = RookAttacks(from, occupied) & allowed;
        if (Holds(pinned, from)) targets &= LineThrough(king, from);
        if (sink.AddTargets(from, targets, opponents)) return true;
    }
    for (Bitboard set = state.Pieces(Us, Pawn); set != 0;) {
        const Square from = PopLowest(set);
        const Bitboard line = Holds(pinned, from) ? LineThrough(king, from) : ~Bitboard{0};
        const Bitboard single = Forward<Us>(SquareBit(from)) & ~occupied;
        const Bitboard steps = single & allowed & line;
        const Bitboard captures = PawnAttacks(Us, from) & opponents & allowed & line;
        if constexpr (R == Rules::Full) {
            if (Holds(OwnRank<Us>(6), from)) {
                for (Bitboard targets = steps | captures; targets != 0;) {
                    const Square to = PopLowest(targets);
                    if (sink.AddPromotions(from, to, Holds(opponents, to) ? kCapture : 0)) return true;
                }
                continue;
            }
            const Bitboard twice = Forward<Us>(single & OwnRank<Us>(2)) & ~occupied & allowed & line;
            if (sink.AddTargets(from, steps | captures, opponents)) return true;
            if (twice != 0 && sink.Add(Move{from,
                                            LowestSquare(twice), 0, kDoubleStep})) {
                return true;
            }
        } else {
            if (sink.AddTargets(from, steps | captures, opponents)) return true;
        }
    }
    return false;
}

template <Side Us, class Sink>
bool EnPassantMoves(const GameState& state, Sink& sink, Square king) {
    constexpr Side Them = Opponent(Us);
    const Square target = state.EnPassant();
    if (target == kNoSquare || !Holds(OwnRank<Us>(5), target)) return false;
    const Square taken = detail::EnPassantTaken(target);
    const Bitboard occupied = state.Occupied();
    if (Holds(occupied, target) || !Holds(state.Pieces(Them, Pawn), taken)) return false;
    for (Bitboard set = PawnAttacks(Them, target) & state.Pieces(Us, Pawn); set != 0;) {
        const Square from = PopLowest(set);
        // Two men leave the lines through the king at once; look at the result.
        const Bitboard after = (occupied ^ SquareBit(from) ^ SquareBit(taken)) | SquareBit(target);
        if ((state.AttackersBy(Them, king, after) & ~SquareBit(taken)) != 0) continue;
        if (sink.Add(Move{from, target, 0,
                          static_cast<std::uint8_t>(kCapture | kEnPassant)})) {
            return true;
        }
    }
    return false;
}

template <Rules R, Side Us, class Sink>
void Generate(const GameState& state, Sink& sink) {
    constexpr Side Them = Opponent(Us);
    const Bitboard own = state.Pieces(Us);
    const Bitboard occupied = state.Occupied();
    const Bitboard kingBit = state.Pieces(Us, King);
    if constexpr (R == Rules::Restricted) {
        if (kingBit == 0) {
            PieceMoves<R, Us>(state, sink, ~own, 0, kNoSquare);
            return;
        }
    }
    const Square king = LowestSquare(kingBit);
    const Bitboard danger = AttackedBy<Them>(state, occupied ^ kingBit);
    if (sink.AddTargets(king, kKingAttacks[king] & ~own & ~danger, state.Pieces(Them))) return;
    const Bitboard checkers = state.AttackersBy(Them, king, occupied);
    if (MoreThanOne(checkers)) return;
    Bitboard allowed = ~own;
    if (checkers != 0) {
        allowed = checkers | Between(king, LowestSquare(checkers));
    } else if constexpr (R == Rules::Full) {
        for (const CastlingPath& path : kCastlingPaths[static_cast<int>(Us)]) {
            if (CastlingOpen<Us>(state, path, king, danger) &&
                sink.Add(Move{path.kingFrom, path.kingTo, 0, kCastling})) {
                return;
            }
        }
    }
    if (PieceMoves<R, Us>(state, sink, allowed, Pinned<Us>(state, king), king)) return;
    if constexpr (R == Rules::Full) EnPassantMoves<Us>(state, sink, king);
}

template <Rules R, class Sink>
void Generate(const GameState& state, Sink& sink) {
    if (state.ToMove() == Side::White) {
        Generate<R, Side::White>(state, sink);
    } else {
        Generate<R, Side::Black>(state, sink);
    }
}

}  // namespace chess::legal
