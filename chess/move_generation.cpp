#include "chess/move_generation.h"

#include "chess/legal_moves.h"
#include "chess/move_count.h"

namespace chess {
namespace {

template <class Sink>
void GenerateUnder(const GameState& state, Rules rules, Sink& sink) {
    if (rules == Rules::Full) {
        legal::Generate<Rules::Full>(state, sink);
    } else {
        legal::Generate<Rules::Restricted>(state, sink);
    }
}

}  // namespace

void GenerateLegalMoves(const GameState& state, Rules rules, MoveList& moves) {
    moves.Clear();
    legal::ListSink sink{moves};
    GenerateUnder(state, rules, sink);
}

bool HasLegalMove(const GameState& state, Rules rules) {
    legal::AnySink sink;
    GenerateUnder(state, rules, sink);
    return sink.found;
}

int CountLegalMoves(const GameState& state, Rules rules) {
    return rules == Rules::Full ? legal::CountMoves<Rules::Full>(state) : legal::CountMoves<Rules::Restricted>(state);
}

bool IsCheckmate(const GameState& state, Rules rules) { return state.InCheck() && !HasLegalMove(state, rules); }
bool IsStalemate(const GameState& state, Rules rules) { return !state.InCheck() && !HasLegalMove(state, rules); }

}  // namespace chess
