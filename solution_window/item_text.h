#pragma once

#include <string>

#include "analysis/move_writer.h"
#include "solution_window/solution_tree.h"
#include "texts/solution_texts.h"
#include "texts/workbench_texts.h"

struct ItemWords {
    const SolutionTexts& shared;
    const WorkbenchTexts& own;
};

// "1.Dd8 Kh8 2.Df8#": moves numbered from the first, whose side is given.
std::string MovesText(const std::vector<SolutionMove>& moves, int number, bool blackFirst, Notation notation);

// What an item of the tree says: "Kľúčové ťahy", "1.Dd8!", "Hrozba: 2.Dxf8#",
// "1...Kh8 (duál)", "2.Dg7#", "1...Vc8!".
std::string ItemText(const TreeItem& item, Notation notation, const ItemWords& words);

// "Úloha je korektná. Variant: 1, Duály: 0, Zvodnenia: 2".
std::string WindowVerdictLine(const SolutionTree& tree, const ItemWords& words);

// The tree as a problem column prints it, each line ending in '\n', the
// sections in the tree's order:
//
//     Kľúčový ťah:
//     1.Dd8! (2.Dxf8#)
//         1...Vxd8 2.Jf6#
//         1...Kh8 2.Dxf8#, 2.Dg7# (Duál)
std::string TreeColumnText(const SolutionTree& tree, Notation notation, const ItemWords& words);
