#pragma once

#include <cstdint>
#include <string_view>

#include "model/board.h"
#include "texts/language_texts.h"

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

// One reason in English for the command line and in the window's languages.
struct RefusalTexts {
    std::string_view english;
    std::string_view slovak;
    std::string_view hungarian;
};

const RefusalTexts& RefusalTextsFor(RefusalReason reason, model::Side side);
// The text for the window's tooltip.
std::string_view RefusalText(RefusalReason reason, model::Side side, Language language);
