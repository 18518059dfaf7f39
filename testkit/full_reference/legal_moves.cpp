#include "testkit/full_reference/legal_moves.h"

#include <algorithm>
#include <stdexcept>

#include "testkit/full_reference/attacks.h"
#include "testkit/full_reference/moves.h"

namespace full_reference {

std::vector<std::string> LegalMoves(const Position& position, Rules rules) {
    std::vector<std::string> texts;
    for (const Move& move : LegalMoveList(position, rules)) texts.push_back(MoveText(move));
    std::sort(texts.begin(), texts.end());
    return texts;
}

Position Play(const Position& position, const std::string& move) {
    for (const Rules rules : {Rules::Full, Rules::Restricted}) {
        for (const Move& legal : LegalMoveList(position, rules)) {
            if (MoveText(legal) == move) return MakeMove(position, legal);
        }
    }
    throw std::invalid_argument("not a legal move: " + move);
}

std::uint64_t Perft(const Position& position, int depth, Rules rules) {
    if (depth <= 0) return 1;
    const std::vector<Move> moves = LegalMoveList(position, rules);
    if (depth == 1) return moves.size();
    std::uint64_t leaves = 0;
    for (const Move& move : moves) leaves += Perft(MakeMove(position, move), depth - 1, rules);
    return leaves;
}

bool IsInCheck(const Position& position, Colour colour) { return InCheck(position, colour); }

}  // namespace full_reference
