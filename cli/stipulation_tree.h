#pragma once

#include <string>

#include "cli/output_format.h"

// The --tree records of the stipulations beyond #2, ending in '\n'. Text:
// the position's name with the verdict, then the solution as problem
// columns print it and an empty line. TSV: the two-mover's columns, the
// keys of a helpmate being its full-length lines (moves blank-separated).
std::string StipulationTreeText(const PositionRecord& record, const TreeChoice& choice);
std::string StipulationTreeTsv(const PositionRecord& record, const TreeChoice& choice);
