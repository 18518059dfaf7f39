#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/position.h"
#include "problem/problem.h"
#include "texts/language_texts.h"
#include "texts/refusal_texts.h"

// Why a problem is not solved, and whose pieces break the rule.
struct ProblemRefusal {
    model::RefusalReason reason;
    model::Side side;
    // Under the restricted rules the limit of the set-up table that the
    // position breaks, and the tally it has; nullptr under the full rules.
    const model::TallyLimit* limit = nullptr;
    int count = 0;
};

// The first reason not to solve the problem, or nothing when it may be
// solved: under the restricted rules the set-up position's validity test
// (Position::CheckPosition), under the full rules a position a game can reach
// as far as quick tests tell.
std::optional<ProblemRefusal> Validate(const Problem& problem);

// The refusal in one line: in English for the command line, in the window's
// language for its tooltip.
std::string EnglishText(const ProblemRefusal& refusal);
std::string_view WindowText(const ProblemRefusal& refusal, Language language);
