#pragma once

#include <optional>

#include "chess/vocabulary.h"
#include "model/refusal.h"

namespace chess {

// Why a position is not solved, and what it is about.
struct Refusal {
    RefusalReason reason;
    Side side;  // whose pieces break the rule; for a check, the side in check
    // The kind the reason is about; for too many promoted pieces the first
    // kind beyond its number in the initial set.
    PieceKindCode piece;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The first reason the rules give not to solve the position, or nothing when
// it may be solved. Restricted takes the piece counts of the set-up position's
// limits table and nothing else. Full asks for a position a game can reach as
// far as quick tests tell: one king a side, no pawn on the first or last
// rank, the side not to move not in check, a check on the side to move that
// one move can have given (CheckOriginFault), at most 8 pawns a side, and no
// more pieces beyond a side's initial set than it has pawns missing.
std::optional<Refusal> FirstRefusal(const GamePosition& position, Rules rules);

}  // namespace chess
