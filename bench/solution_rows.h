#pragma once

#include <string_view>
#include <vector>

#include "model/rules.h"
#include "model/game_position.h"

// The whole solution (keys, threats, variations, tries with one refutation,
// set play), timed on each position: one row of the table.
void PrintSolutionRow(std::string_view set, const std::vector<model::GamePosition>& positions, model::Rules rules);
