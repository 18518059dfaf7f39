#pragma once

#include "chess/legal_moves.h"
#include "chess/mate_finder.h"
#include "chess/move_list.h"

namespace chess::legal {

// Keeps of the generator's moves only those that give check.
template <Side Us>
struct CheckSink {
    GameState& state;
    const CheckLines<Us>& lines;
    MoveList& moves;

    bool Add(const Move& move) {
        if (lines.GivesCheck(state, move)) moves.Add(move);
        return false;
    }
    bool AddTargets(Square from, Bitboard targets, Bitboard opponents) {
        for (Bitboard checking = lines.CheckingTargets(state, from, targets); checking != 0;) {
            const Square to = PopLowest(checking);
            moves.Add(Move{from, to, 0,
                           static_cast<std::uint8_t>(Holds(opponents, to) ? kCapture : 0)});
        }
        return false;
    }
    bool AddPromotions(Square from, Square to, std::uint8_t flags) {
        for (const PieceKindCode piece : kPromotionKinds) {
            Add(Move{from, to, static_cast<std::uint8_t>(piece),
                     flags});
        }
        return false;
    }
};

// Stops the generator at the first move that gives no check.
template <Side Us>
struct QuietSink {
    GameState& state;
    const CheckLines<Us>& lines;
    bool found = false;

    bool Add(const Move& move) { return found = !lines.GivesCheck(state, move); }
    bool AddTargets(Square from, Bitboard targets, Bitboard) {
        return found = (targets & ~lines.CheckingTargets(state, from, targets)) != 0;
    }
    bool AddPromotions(Square from, Square to, std::uint8_t flags) {
        for (const PieceKindCode piece : kPromotionKinds) {
            if (Add(Move{from, to, static_cast<std::uint8_t>(piece),
                         flags})) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace chess::legal
