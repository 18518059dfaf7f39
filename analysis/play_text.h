#pragma once

#include <string>
#include <string_view>

#include "analysis/move_writer.h"
#include "analysis/problem_solution.h"
#include "texts/solution_texts.h"

// The solutions of #n, s#n and helpmates laid out as problem columns print
// them, each line ending in '\n'.

// The tries (marked ?, their refutations !), the keys (marked !) with their
// threats and every defence down to the mate, and the short mates, each
// part under its heading. A Black move answered by one White move goes on
// in the same line; several replies go below, indented, each numbered.
//
//     Kľúčový ťah:
//     1.De2! (2.De4 ~ 3.Dxf5#)
//         1...Vd3 2.Sc4+ Kd4 3.De5#
std::string ForcingColumnText(const ForcingSolution& solution, Notation notation, const SolutionTexts& texts);

// One helpmate line numbered in Black-White pairs; a line that White starts
// (h#n.5) begins "1...": "1.Kf2 Jg7 2.Ke3+ J3f5#", "1...Sc8 2.Vh7 Va8 3.Ve7 Se6#".
std::string HelpLineText(const HelpLine& line, Notation notation);

// A line of the solution of the stipulation: a series has its series
// side's moves numbered and then the single reply, "1.Kb3 2.Ka4 3.Rh5 Rh4#";
// the other lines are numbered as HelpLineText numbers them.
std::string SolutionLineText(const model::Stipulation& stipulation, const HelpLine& line, Notation notation);

// Every solution, one per line, under the heading, then the short ones under theirs.
std::string HelpColumnText(const HelpSolution& solution, Notation notation, std::string_view solutionsHeading,
                           std::string_view shortHeading);
