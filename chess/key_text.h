#pragma once

#include <string>

#include "chess/move.h"
#include "model/board.h"
#include "solver/solution_text.h"

namespace chess {

// The program's answer for a key of White's: the first version's text
// (" 1.  Dd8  (z pozície d1)") for the moves it knows, grown only where the
// full rules need it: " 1.  Pc8=J  (z pozície c7)", " 1.  0-0", " 1.  0-0-0",
// " 1.  Pd6 e.p.  (z pozície e5)". `mover` is the piece code on the start square.
std::string KeySolutionText(PieceCode mover, const Move& key, const SolutionWords& words);

}  // namespace chess
