#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "analysis/solution_search.h"
#include "model/progress.h"
#include "problem/problem.h"
#include "texts/language_texts.h"

// The program's answer for the problem's first key, " 1.  Dd8  (z pozície d1)"
// in the words of the texts, or empty when it has none or cancel was asked
// for before the answer was known. The restricted rules' search moves the
// progress bars as it goes; the full rules' does not.
std::string Solve(const Problem& problem, const MessageTexts& texts, model::Progress& progress,
                  const std::stop_token& cancel = {});

// The whole solution under the problem's rules (options.rules is not looked
// at), or nothing when options.onProgress stopped it.
std::optional<PlayTree> Analyse(const Problem& problem, const AnalysisOptions& options);
