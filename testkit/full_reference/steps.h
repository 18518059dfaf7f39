#pragma once

#include <array>

namespace full_reference {

// One step across the board, in files and ranks.
struct Step {
    int file;
    int rank;
};

constexpr std::array<Step, 8> kKnightSteps = {{{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}};
constexpr std::array<Step, 8> kKingSteps = {{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr std::array<Step, 4> kRookLines = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr std::array<Step, 4> kBishopLines = {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

// The rank direction in which pawns of each colour advance.
constexpr int Forward(bool white) { return white ? 1 : -1; }

}  // namespace full_reference
