#pragma once

#include <optional>

#include "chess/rules.h"
#include "model/game_position.h"
#include "model/stipulation.h"
#include "solution_window/analysis_job.h"

// The work that solves the position under the stipulation and the rules, or
// nothing where the program has no search for it yet.
std::optional<AnalysisWork> WorkFor(const GamePosition& position, Rules rules, const Stipulation& stipulation);
