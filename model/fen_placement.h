#pragma once

#include <optional>
#include <string_view>

#include "model/fen_reader.h"
#include "model/position.h"

namespace model {

struct FenPlacement {
    Position position;
    // Nothing when the placement was read; otherwise what is wrong.
    std::optional<ReadFault> fault;
};

// Reads the piece-placement field of a FEN ("rnbqkbnr/pppppppp/8/..."):
// the text up to the first blank or line break; whatever follows it is not
// looked at.
// Only the form is checked here, not whether the position may be solved.
FenPlacement ReadFenPlacement(std::string_view fen);

}  // namespace model
