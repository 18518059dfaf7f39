#pragma once

#include <string>
#include <string_view>

#include "model/game_position.h"

struct PositionTextReading {
    GamePosition position;
    // Empty when the text was read; otherwise what is wrong, in one line.
    std::string error;
};

// The first line of a text that holds a position: blank lines and lines
// starting with '#' are passed over. Empty when there is none.
std::string_view FirstPositionLine(std::string_view text);

// Reads a position as vorlik-solve does: the placement alone, with or
// without the fields after it up to the en-passant square, a six-field FEN,
// or an EPD line (four fields and operations). Only White to move is read.
// Without a castling field, castling is allowed wherever king and rook stand
// at home.
PositionTextReading ReadPositionText(std::string_view line);
