#pragma once

#include <string>
#include <string_view>

#include "model/position.h"

// One FEN or EPD line as the solver needs it.
struct PositionLine {
    Position position;
    // The FEN fields as given, without EPD operations; always UTF-8.
    std::string fen;
    // The EPD "id" operand, empty when there is none; always UTF-8.
    std::string id;
    // Empty when the position may be solved; otherwise what is wrong, in one line.
    std::string error;
    // Castling rights or an en-passant square that the solver's rules ignore.
    bool ignoredRights = false;
};

// Reads "placement [side [castling [en-passant [halfmove fullmove | EPD operations]]]]".
// The placement alone is read as White to move.
PositionLine ReadPositionLine(std::string_view line);
