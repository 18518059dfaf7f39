#pragma once

#include <string>

#include "analysis/solution_move.h"
#include "texts/language_texts.h"

// The program's answer for a key of White's, in the words of the texts: the
// first version's " 1.  Dd8  (z pozície d1)", grown only where the full rules
// need it: " 1.  Pc8=J  (z pozície c7)", " 1.  0-0", " 1.  0-0-0",
// " 1.  Pd6 e.p.  (z pozície e5)". Only the piece, the squares, the
// promotion and whether it castles or takes en passant are looked at.
std::string AnswerText(const SolutionMove& key, const MessageTexts& texts);
