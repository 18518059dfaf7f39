#pragma once

#include <string>
#include <string_view>

#include "model/position.h"

namespace model {

// The FEN's piece letters; the index of a letter, plus one, is its PieceCode.
inline constexpr std::string_view kFenPieceLetters = "KQRNBPkqrnbp";

struct FenPlacement {
    Position position;
    // Empty when the placement was read; otherwise what is wrong, in one line.
    std::string error;
};

// Reads the piece-placement field of a FEN ("rnbqkbnr/pppppppp/8/..."):
// the text up to the first blank; whatever follows it is not looked at.
// Only the form is checked here, not whether the position may be solved.
FenPlacement ReadFenPlacement(std::string_view fen);

}  // namespace model
