#pragma once

#include <functional>
#include <optional>

#include "chess/game_state.h"
#include "chess/move.h"
#include "chess/move_list.h"
#include "chess/vocabulary.h"

// "White to move, mate in two" on the core. A key is a White move after
// which Black has at least one legal reply and every legal reply allows a
// White mate in one; a move that mates at once is no key. The position must
// have White to move and be playable (chess::IsPlayable) but for one case
// under Restricted: Black may stand in check, and then White may take
// Black's king, after which Black is never in check, so never mated.
namespace chess {

// Every key, in the extended candidate order (chess/candidate_order.h).
void MateInTwoKeys(const GameState& state, Rules rules, MoveList& keys);
// The first key in the extended candidate order.
std::optional<Move> FirstMateInTwoKey(const GameState& state, Rules rules);
// The same, asking stopped() before each candidate is judged; nothing once
// it says yes.
std::optional<Move> FirstMateInTwoKey(const GameState& state, Rules rules, const std::function<bool()>& stopped);

}  // namespace chess
