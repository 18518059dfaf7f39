#pragma once

#include <string_view>
#include <vector>

#include "model/game_position.h"
#include "model/rules.h"

// The core's mate in two, every key, timed on each position: one row of
// the table.
void PrintCoreRow(std::string_view set, const std::vector<model::GamePosition>& positions, model::Rules rules);
