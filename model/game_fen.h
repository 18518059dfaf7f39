#pragma once

#include <string>
#include <string_view>

#include "model/game_position.h"

namespace model {

struct GameFenReading {
    GamePosition position;  // the default position when the text was not read
    // Empty when the text was read; otherwise its first fault, in one line.
    std::string error;
    // How many blank-separated fields the text had: 1 for a placement alone, 6 for a full FEN.
    int fields = 0;
};

// Reads a six-field FEN, or its piece placement alone, which stands for White
// to move without castling rights or en-passant square at "0 1". Fields are
// separated by any run of white space. Castling rights need their king
// and rook at home, and an en-passant square a double step that can just have
// been made; whether the position may be solved is not looked at.
GameFenReading ReadGameFen(std::string_view text);

// The six-field FEN of a position, its fields separated by single blanks:
// reading it back gives the same position.
std::string WriteGameFen(const GamePosition& position);

}  // namespace model
