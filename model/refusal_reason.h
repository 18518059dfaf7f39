#pragma once

#include <cstdint>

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
};
inline constexpr int kRefusalReasonCount = 14;

}  // namespace model
