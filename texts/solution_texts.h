#pragma once

#include <string_view>

#include "texts/language_texts.h"

namespace texts {

// The words of the whole solution, in the command line's text and in its
// window, in UTF-8.
struct SolutionTexts {
    std::string_view menuItem;  // with its accelerator mark
    std::string_view title;
    std::string_view key;
    std::string_view threat;
    std::string_view zugzwang;
    std::string_view variations;
    std::string_view dual;
    std::string_view tries;
    std::string_view refutation;
    std::string_view setPlay;
    std::string_view cook;
    std::string_view unsolved;
    std::string_view sound;
    std::string_view shortMate;
    std::string_view working;
    std::string_view cancel;
    std::string_view cancelled;
    std::string_view copyAll;
    std::string_view olderPosition;
    std::string_view recompute;
};

const SolutionTexts& SolutionTextsFor(Language language);

}  // namespace texts
