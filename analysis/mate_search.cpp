#include "analysis/mate_search.h"

#include "chess/mate_finder.h"

namespace analysis {

using model::King;
using model::Opponent;
using model::Rules;
using model::Side;

namespace {

using chess::GameState;
using chess::Move;
using chess::MoveList;

template <Rules R, Side Us>
bool FindMate(GameState& state, Move& remembered) {
    MoveList legal;
    chess::legal::ListSink sink{legal};
    chess::legal::Generate<R, Us>(state, sink);
    return chess::legal::FindMate<R, Us>(state, legal, remembered);
}

template <Rules R, Side Us>
void CollectMatesOf(GameState& state, const MoveList& legal, MoveList& mates) {
    mates.Clear();
    if (state.Pieces(Opponent(Us), King) == 0) return;
    const chess::legal::CheckLines<Us> lines(state);
    for (const Move& move : legal) {
        if (lines.GivesCheck(state, move) && chess::legal::LeavesNoMove<R, Us>(state, move)) mates.Add(move);
    }
}

}  // namespace

bool HasMateInOne(GameState& state, Rules rules, Move& remembered) {
    const bool white = state.ToMove() == Side::White;
    if (rules == Rules::Full) {
        return white ? FindMate<Rules::Full, Side::White>(state, remembered)
                     : FindMate<Rules::Full, Side::Black>(state, remembered);
    }
    return white ? FindMate<Rules::Restricted, Side::White>(state, remembered)
                 : FindMate<Rules::Restricted, Side::Black>(state, remembered);
}

void CollectMates(GameState& state, Rules rules, const MoveList& legal, MoveList& mates) {
    const bool white = state.ToMove() == Side::White;
    if (rules == Rules::Full) {
        white ? CollectMatesOf<Rules::Full, Side::White>(state, legal, mates)
              : CollectMatesOf<Rules::Full, Side::Black>(state, legal, mates);
    } else {
        white ? CollectMatesOf<Rules::Restricted, Side::White>(state, legal, mates)
              : CollectMatesOf<Rules::Restricted, Side::Black>(state, legal, mates);
    }
}

}  // namespace analysis
