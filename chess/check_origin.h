#pragma once

#include <optional>

#include "chess/vocabulary.h"
#include "model/refusal.h"

namespace chess {

// Whether the check on the side to move can come from one move of the
// other side: at most two checkers, two only where one move gives both (the
// moved piece, or a square it left, on the line of each), and with an
// en-passant square only checks that the double step gave or uncovered.
// The reason when it cannot; nothing when it can or there is no check.
std::optional<RefusalReason> CheckOriginFault(const GamePosition& position);

}  // namespace chess
