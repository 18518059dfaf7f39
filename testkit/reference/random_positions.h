#pragma once

#include <cstdint>
#include <vector>

#include "model/board.h"

namespace reference {

// Positions that the editor accepts and that are legal with White to move
// (Black not in check), drawn with a fixed seed so that every run sees the
// same ones. Black's king is pulled towards the edge and White's men towards
// it, so that a fair share of them have a key.
std::vector<model::Board> RandomPositions(std::uint32_t seed, int count);

}  // namespace reference
