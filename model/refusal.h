#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/position.h"

namespace model {

// Why a position may not be solved. The side it concerns is given apart.
enum class RefusalReason : std::uint8_t {
    NoKing,
    TwoKings,  // more than one
    TooManyQueens,
    TooManyRooks,
    TooManyKnights,
    TwoBishopsOnOneColour,
    TooManyPawns,
    PawnOnFirstOrLastRank,
    InCheckNotToMove,  // the side concerned stands in check with the other to move
    TooManyPromotedPieces,  // more pieces beyond the initial set than pawns missing
    TooManyCheckers,        // the side to move is in check from three pieces or more
    ImpossibleDoubleCheck,  // from two pieces that no single move can have given check together
    CheckBeforeEnPassant,   // in a check that the double step of the en-passant square cannot have given
    WrongSideToMove,        // the side concerned is to move, but the stipulation lets the other move first
    WhiteToMoveOnly,        // the side concerned is to move in a two-mover, which is solved with White to move only
};
inline constexpr int kRefusalReasonCount = 15;

// Why a problem is not solved, and whose pieces break the rule.
struct Refusal {
    RefusalReason reason = RefusalReason::NoKing;
    Side side = Side::White;
    // Under the restricted rules the limit of the set-up table that the
    // position breaks, and the tally it has; nullptr otherwise.
    const TallyLimit* limit = nullptr;
    int count = 0;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace model
