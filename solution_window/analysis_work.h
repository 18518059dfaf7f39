#pragma once

#include "model/rules.h"
#include "model/game_position.h"
#include "model/stipulation.h"
#include "solution_window/analysis_job.h"

// The position with the side to move that the stipulation gives (Black for
// h#n, else White), as a diagram leaves it to the stipulation; an e.p.
// square belongs to the other side's turn and goes when the side changes.
GamePosition PositionFor(const GamePosition& position, const Stipulation& stipulation);

// The work that solves the position under the stipulation and the rules:
// the two-mover's whole solution with its set play, or the forcing or the
// helpmate search's.
AnalysisWork WorkFor(const GamePosition& position, Rules rules, const Stipulation& stipulation);
