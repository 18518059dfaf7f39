#pragma once

#include <vector>

#include "model/board.h"

// A deliberately plain mate-in-two decision, written from the rules of chess
// with the move set of composed problems here: no castling, no en passant, no
// double pawn step, no promotion. It shares nothing with the solver but the
// Board it reads, so the two can check each other.
namespace reference {

struct Move {
    int fromFile;  // 1..8 for a..h
    int fromRank;  // 1..8
    int toFile;
    int toRank;
    friend bool operator==(const Move&, const Move&) = default;
};

// True when the king of the given side is attacked.
bool InCheck(const model::Board& board, model::Side side);

// Every White first move after which Black has at least one legal reply and
// every legal reply can be answered by a mate. Order of the result is by
// start square, then target square; it says nothing about the solver's order.
std::vector<Move> MateInTwoKeys(const model::Board& board);

}  // namespace reference
