#pragma once

#include <optional>

#include "model/refusal.h"
#include "problem/problem.h"

namespace problem {

// The first reason not to solve the problem, or nothing when it may be
// solved; the one test the command line, the windows and the collections
// share. First who moves: the side the stipulation lets move first. Then under the
// restricted rules the set-up table's limits (Position::CheckPosition), under
// the full rules a position a game can reach as far as quick tests tell.
std::optional<model::Refusal> Admit(const Problem& problem);

}  // namespace problem
