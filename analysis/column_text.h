#pragma once

#include <string>

#include "analysis/move_writer.h"
#include "analysis/whole_solution.h"
#include "texts/solution_texts.h"

// "Úloha je korektná", "Skorší mat", ...
std::string_view VerdictWords(Verdict verdict, const SolutionTexts& texts);
// The verdict with the counts that go with it, in one line:
// "Úloha je korektná. Varianty: 3, Duál: 1, Zvodnenia: 2".
std::string VerdictLine(Verdict verdict, const SolutionCounts& counts, const SolutionTexts& texts);

// The solution laid out as a problem column prints it, each line ending in
// '\n': the set play, the tries (marked ?, their refutations !), the keys
// (marked !) with their threats and defences, and the short mates, each
// part under its heading. A reply after which every threat mate still mates
// is left out; after a checking or waiting first move every reply is shown.
//
//     Kľúčový ťah:
//     1.Dd8! (2.Dxf8#)
//         1...Vxd8 2.Jf6#
//         1...Kh8 2.Dxf8#, 2.Dg7# (Duál)
std::string ColumnText(const WholeSolution& solution, Notation notation, const SolutionTexts& texts);
