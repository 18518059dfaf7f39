#pragma once

#include <string_view>
#include <vector>

#include "model/board.h"

// The first version's search, timed on each board: one row of the table.
void PrintSolverRow(std::string_view set, const std::vector<model::Board>& boards);
