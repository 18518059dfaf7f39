#pragma once

#include <optional>

#include "model/board.h"
#include "model/square.h"

namespace analysis {

// One move of a solution, with what its written forms need: the piece, the
// squares, whether it captures, checks or mates, and whether the file or the
// rank of its start must be named because another piece of its kind could
// reach the same square.
struct SolutionMove {
    model::Square from = model::kNoSquare;
    model::Square to = model::kNoSquare;
    model::PieceKindCode piece = model::Pawn;
    std::optional<model::PieceKindCode> promotion;
    bool capture = false;
    bool enPassant = false;
    bool castling = false;
    bool check = false;
    bool mate = false;
    bool namesFile = false;
    bool namesRank = false;

    friend bool operator==(const SolutionMove&, const SolutionMove&) = default;
};

}  // namespace analysis
