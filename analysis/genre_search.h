#pragma once

#include <optional>

#include "analysis/problem_search.h"
#include "analysis/play_tree.h"
#include "model/game_position.h"
#include "model/stipulation.h"

namespace analysis {

// Whether the stipulation is one of the genres solved here rather than by
// SolveForcing and SolveHelp: a series, r#n, hs#n, =n, h=n or s=n.
bool IsLaterGenre(const model::Stipulation& stipulation);
// Whether its solution is a list of lines (series and help genres) rather
// than keys and tries (r#n, =n, s=n).
bool SolvesInLines(const model::Stipulation& stipulation);

// Every line of a series, an hs#n or hs#n.5, or an h=n or h=n.5, and the
// short ones, the first mover's moves first; the position has the
// stipulation's first mover to move and is playable. A series lists the
// series side's moves and then the single reply; an hs# line ends with
// Black's forced mate, one line per mate. Of each length the first
// options.maxLines lines by name are kept, all counted. Nothing when stopped.
std::optional<PlayTree> SolveLines(const model::GamePosition& position, const model::Stipulation& stipulation,
                                       const ProblemOptions& options);

// The keys and tries of an r#n, =n or s=n, White to move: a key forces the
// goal within n moves, a try fails to 1 to options.maxRefutations Black
// replies, which it lists. Nothing when stopped.
std::optional<PlayTree> SolveObligation(const model::GamePosition& position, const model::Stipulation& stipulation,
                                        const ProblemOptions& options);

}  // namespace analysis
