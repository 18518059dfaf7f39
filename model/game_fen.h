#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/game_position.h"
#include "model/read_fault.h"

namespace model {

struct GameFenReading {
    GamePosition position;  // the default position when the text was not read
    // Nothing when the text was read; otherwise its first fault.
    std::optional<ReadFault> fault;
    // How many FEN fields the text had: 1 for a placement alone, 6 for a full FEN.
    int fields = 0;
};

// Reads a FEN of a game, from its piece placement alone up to all six
// fields, as the problem reader does: the fields left out stand for White
// to move, no castling rights, no en-passant square, "0 1". Castling rights
// need their king and rook at home, and an en-passant square a double step
// that can just have been made; nothing may follow the fields. Whether the
// position may be solved is not looked at.
GameFenReading ReadGameFen(std::string_view text);

// The six-field FEN of a position, its fields separated by single blanks:
// reading it back gives the same position.
std::string WriteGameFen(const GamePosition& position);

}  // namespace model
