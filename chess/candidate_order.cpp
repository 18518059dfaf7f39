#include "chess/candidate_order.h"

#include <algorithm>
#include <array>

#include "model/candidate_directions.h"

using model::CandidateDirections;
using model::kCandidateDirections;

namespace chess {

namespace {

// Indexed by PieceKindCode of the promotion.
constexpr std::array<int, 6> kPromotionOrder = {0, 0, 1, 3, 2, 0};

// Where a move of so many files and ranks stands among a piece's moves: its
// direction (1 on) and its steps along it, 0 for neither when no direction
// leads there. The first direction that reaches the square in the fewest
// steps counts, as the first version's search walks them.
struct DirectionStep {
    std::uint8_t direction = 0;
    std::uint8_t step = 0;
};

// By PieceKindCode, then files and ranks moved, each from -7 to 7.
using DirectionSteps = std::array<std::array<std::array<DirectionStep, 15>, 15>, 6>;

constexpr DirectionSteps MakeDirectionSteps() {
    DirectionSteps table{};
    for (std::size_t kind = 0; kind < kCandidateDirections.size(); ++kind) {
        const CandidateDirections& ring = kCandidateDirections[kind];
        for (int d = 0; d < ring.count; ++d) {
            for (int s = 1; s <= 7; ++s) {
                const int files = s * ring.steps[static_cast<std::size_t>(d)].files;
                const int ranks = s * ring.steps[static_cast<std::size_t>(d)].ranks;
                if (files < -7 || files > 7 || ranks < -7 || ranks > 7) break;
                const int column = files + 7;
                const int row = ranks + 7;
                DirectionStep& entry = table[kind][static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
                if (entry.direction == 0) entry = {static_cast<std::uint8_t>(d + 1), static_cast<std::uint8_t>(s)};
            }
        }
    }
    return table;
}

constexpr DirectionSteps kDirectionSteps = MakeDirectionSteps();

constexpr int kDirectionsOfAKing = 8;

int CandidateRank(const GameState& state, const Move& move) {
    const int entry = 8 * SquareFile(move.from) + 7 - SquareRank(move.from);
    int direction = 0;
    int step = 0;
    if (move.Is(kCastling)) {
        direction = kDirectionsOfAKing + (SquareFile(move.to) == 6 ? 1 : 2);
    } else {
        const auto kind = static_cast<std::size_t>(KindOf(state.PieceOn(move.from)));
        const int files = SquareFile(move.to) - SquareFile(move.from) + 7;
        const int ranks = SquareRank(move.to) - SquareRank(move.from) + 7;
        const DirectionStep& found = kDirectionSteps[kind][static_cast<std::size_t>(files)][static_cast<std::size_t>(ranks)];
        direction = found.direction;
        step = found.step;
    }
    return ((entry * 16 + direction) * 8 + step) * 4 + kPromotionOrder[move.promotion];
}

}  // namespace

void SortInCandidateOrder(const GameState& state, MoveList& moves) {
    // Each move is ranked once, not at every comparison.
    std::array<std::pair<int, Move>, MoveList::kCapacity> ranked;
    const std::size_t count = moves.size();
    for (std::size_t n = 0; n < count; ++n) ranked[n] = {CandidateRank(state, moves[n]), moves[n]};
    std::sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t n = 0; n < count; ++n) moves[n] = ranked[n].second;
}

}  // namespace chess
