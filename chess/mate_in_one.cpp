#include "chess/mate_in_one.h"

#include "chess/mate_finder.h"
#include "chess/move_generation.h"

namespace chess {
namespace {

template <Rules R, Side Us>
void CollectMates(GameState& state, MoveList& mates) {
    mates.Clear();
    if (state.Pieces(Opponent(Us), King) == 0) return;
    MoveList moves;
    legal::ListSink sink{moves};
    legal::Generate<R, Us>(state, sink);
    const legal::CheckLines<Us> lines(state);
    for (const Move& move : moves) {
        if (lines.GivesCheck(state, move) && legal::LeavesNoMove<R, Us>(state, move)) mates.Add(move);
    }
}

template <Rules R>
void CollectMates(GameState& state, MoveList& mates) {
    if (state.ToMove() == Side::White) {
        CollectMates<R, Side::White>(state, mates);
    } else {
        CollectMates<R, Side::Black>(state, mates);
    }
}

}  // namespace

bool GivesCheck(const GameState& state, const Move& move) {
    GameState played = state;
    played.Make(move);
    return played.InCheck();
}

bool IsMate(const GameState& state, const Move& move, Rules rules) {
    GameState played = state;
    played.Make(move);
    return IsCheckmate(played, rules);
}

void MatesInOne(const GameState& state, Rules rules, MoveList& mates) {
    GameState played = state;
    if (rules == Rules::Full) {
        CollectMates<Rules::Full>(played, mates);
    } else {
        CollectMates<Rules::Restricted>(played, mates);
    }
}

}  // namespace chess
