#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"

namespace model {

// A direction of a piece's moves: files towards h and ranks towards 8.
struct BoardStep {
    std::int8_t files = 0;
    std::int8_t ranks = 0;

    friend bool operator==(const BoardStep&, const BoardStep&) = default;
};

// The directions of White's pieces in the order in which the first version's
// search tries them, by PieceKindCode; a pawn's are its advance and then its
// captures towards h and towards a. Every ring starts towards the h-file (the
// bishop's towards h1) and turns clockwise on a board with rank 8 at the top.
struct CandidateDirections {
    std::array<BoardStep, 8> steps;
    int count;
};

inline constexpr std::array<CandidateDirections, 6> kCandidateDirections = {{
    {{{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}}, 8},  // King
    {{{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}}, 8},  // Queen
    {{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}}, 4},                                      // Rook
    {{{{2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}, {2, 1}}}, 8},  // Knight
    {{{{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}}, 4},                                    // Bishop
    {{{{0, 1}, {1, 1}, {-1, 1}}}, 3},                                               // Pawn
}};

}  // namespace model
