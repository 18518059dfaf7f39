#include "chess/perft.h"

#include "chess/legal_moves.h"
#include "chess/move_count.h"

namespace chess {
namespace {

// The last ply is counted, not played.
template <Rules R>
std::uint64_t Leaves(GameState& state, int depth) {
    if (depth == 1) {
        return static_cast<std::uint64_t>(legal::CountMoves<R>(state));
    }
    MoveList moves;
    legal::ListSink sink{moves};
    legal::Generate<R>(state, sink);
    std::uint64_t leaves = 0;
    for (const Move& move : moves) {
        const Undo undo = state.Make(move);
        leaves += Leaves<R>(state, depth - 1);
        state.Unmake(move, undo);
    }
    return leaves;
}

std::uint64_t LeavesUnder(GameState& state, int depth, Rules rules) {
    if (depth <= 0) return 1;
    return rules == Rules::Full ? Leaves<Rules::Full>(state, depth) : Leaves<Rules::Restricted>(state, depth);
}

}  // namespace

std::uint64_t Perft(const GameState& state, int depth, Rules rules) {
    GameState played = state;
    return LeavesUnder(played, depth, rules);
}

std::vector<DivideEntry> Divide(const GameState& state, int depth, Rules rules) {
    GameState played = state;
    MoveList moves;
    legal::ListSink sink{moves};
    if (rules == Rules::Full) {
        legal::Generate<Rules::Full>(played, sink);
    } else {
        legal::Generate<Rules::Restricted>(played, sink);
    }
    std::vector<DivideEntry> entries;
    entries.reserve(moves.size());
    for (const Move& move : moves) {
        const Undo undo = played.Make(move);
        entries.push_back({move, LeavesUnder(played, depth - 1, rules)});
        played.Unmake(move, undo);
    }
    return entries;
}

}  // namespace chess
