#pragma once

#include "analysis/play_tree.h"
#include "testkit/full_reference/whole_solution.h"

// The program's whole solution in the shape of the reference's and the
// corpus's, every list sorted by coordinate text, so that
// solution_text::Describe gives texts that agree when the solutions do.
full_reference::WholeSolution ReferenceShape(const analysis::PlayTree& solution);
