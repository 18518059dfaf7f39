#pragma once

#include <QJsonObject>
#include <string>
#include <string_view>

#include "analysis/notation.h"
#include "analysis/whole_solution.h"
#include "texts/solution_texts.h"

// How --tree writes a whole solution.
struct TreeChoice {
    Notation notation = Notation::Slovak;
    const SolutionTexts* texts = nullptr;  // for the text format
};

// "sound", "cooked", "short" or "unsolved".
std::string_view VerdictName(Verdict verdict);

// The text of one position: its name with the verdict line, the problem
// column, and an empty line.
std::string TreeText(std::string_view name, const WholeSolution& solution, const TreeChoice& choice);

// The fields that --tree adds to a position's JSON object: the verdict, the
// counts, the short mates, the keys' and the tries' play with every Black
// reply, and the set play; every move in coordinates, with its notation
// beside it in a "_text" field.
void AddTreeFields(QJsonObject& object, const WholeSolution& solution, Notation notation);

// The TSV columns that --tree adds after the usual ones, with their header.
extern const std::string_view kTreeColumns;
std::string TreeTsvFields(const WholeSolution& solution, Notation notation);
// The fields for a position that was not solved: all empty.
std::string EmptyTreeTsvFields();
