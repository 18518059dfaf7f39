#pragma once

#include <string>
#include <string_view>

#include "chess/rules.h"
#include "model/game_position.h"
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
    // Castling rights or an en-passant square that the restricted rules ignore.
    bool ignoredRights = false;
    // The position with its rights, as the full rules play it.
    GamePosition game;
};

// Reads "placement [side [castling [en-passant [halfmove fullmove | EPD operations]]]]".
// The placement alone is read as White to move. Under the full rules a line
// without a castling field allows castling wherever king and rook stand at
// home, and en passant only where the line gives its square.
PositionLine ReadPositionLine(std::string_view line, Rules rules);
