#pragma once

#include "analysis/solution_move.h"
#include "chess/game_state.h"
#include "chess/move_list.h"
#include "model/rules.h"

namespace analysis {

// A legal move of the state as a solution writes it. `legal` holds the
// side's legal moves, for naming the start square where another piece of the
// kind reaches the same one. The state is played on and left as it was.
SolutionMove DescribeMove(chess::GameState& state, const chess::Move& move, const chess::MoveList& legal,
                          model::Rules rules);

}  // namespace analysis
