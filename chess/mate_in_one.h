#pragma once

#include "chess/game_state.h"
#include "chess/move.h"
#include "chess/move_list.h"
#include "chess/vocabulary.h"

// Checks and mates in one of the side to move, for the searches and for
// analysis that asks about single moves.
namespace chess {

// Whether a legal move of the side to move gives check.
bool GivesCheck(const GameState& state, const Move& move);
// Whether a legal move of the side to move mates: the opponent is then in
// check and has no legal move under the rules.
bool IsMate(const GameState& state, const Move& move, Rules rules);
// Every mating move of the side to move, in the generator's order.
void MatesInOne(const GameState& state, Rules rules, MoveList& mates);

}  // namespace chess
