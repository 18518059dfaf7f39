#pragma once

#include <string>
#include <vector>

#include "testkit/full_reference/position.h"

namespace full_reference {

struct Move {
    int from = 0;
    int to = 0;
    char promotion = 0;  // 'q', 'r', 'b' or 'n' for a promotion, else 0
    friend bool operator==(const Move&, const Move&) = default;
};

// "e2e4", "e1g1" for castling, "b7b8n" for a promotion.
std::string MoveText(const Move& move);

// The legal moves of the side to move, in no particular order.
std::vector<Move> LegalMoveList(const Position& position, Rules rules);

// Whether the side to move has a legal move at all.
bool HasLegalMove(const Position& position, Rules rules);

// The position after the move, which must be legal there under some rules.
// A king stepping two files castles, a pawn stepping diagonally onto an empty
// square takes en passant, and a pawn without a promotion letter stays a pawn.
Position MakeMove(const Position& position, const Move& move);

}  // namespace full_reference
