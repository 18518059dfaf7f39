#include "chess/candidate_order.h"

#include <algorithm>
#include <array>

#include "solver/move_tables.h"

namespace chess {
namespace {

// Indexed by PieceKindCode of the promotion.
constexpr std::array<int, 6> kPromotionOrder = {0, 0, 1, 3, 2, 0};

int CandidateRank(const GameState& state, const Move& move) {
    const int entry = 8 * SquareFile(move.from) + 7 - SquareRank(move.from);
    int direction = 0;
    int step = 0;
    if (move.Is(kCastling)) {
        direction = kMaxDirections + (SquareFile(move.to) == 6 ? 1 : 2);
    } else {
        const std::int16_t kind = kKindOfCode[state.PieceOn(move.from)];
        // The table's rows run from rank 8 down, so its Dy is a rank step down.
        const int dx = SquareFile(move.to) - SquareFile(move.from);
        const int dy = SquareRank(move.from) - SquareRank(move.to);
        for (int d = 1; d <= DirCount[kind] && step == 0; ++d) {
            for (int s = 1; s <= 7; ++s) {
                if (s * DirTable[kind][d].Dx == dx && s * DirTable[kind][d].Dy == dy) {
                    direction = d;
                    step = s;
                    break;
                }
            }
        }
    }
    return ((entry * 16 + direction) * 8 + step) * 4 + kPromotionOrder[move.promotion];
}

}  // namespace

void SortInCandidateOrder(const GameState& state, MoveList& moves) {
    std::sort(moves.begin(), moves.end(), [&state](const Move& a, const Move& b) {
        return CandidateRank(state, a) < CandidateRank(state, b);
    });
}

}  // namespace chess
