#pragma once

#include "chess/game_state.h"
#include "chess/move_list.h"
#include "model/rules.h"

namespace analysis {

// Mates in one for the side to move, on the core's check lines: only the
// moves that give check are played. The state is played on and left as it
// was; nothing is allocated.

// Whether some legal move mates. A remembered mate is tried first when it
// is legal, and a mate found is remembered for the next call.
bool HasMateInOne(chess::GameState& state, model::Rules rules, chess::Move& remembered);

// Every mating move among the legal ones, in their order.
void CollectMates(chess::GameState& state, model::Rules rules, const chess::MoveList& legal, chess::MoveList& mates);

}  // namespace analysis
