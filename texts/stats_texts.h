#pragma once

#include <string_view>

#include "texts/language_texts.h"

namespace texts {

// The words of the search's figures in the text answers:
// "Štatistika: ťahy 1234, kandidáti 25, 0.412 ms".
struct StatsTexts {
    std::string_view heading;
    std::string_view moves;
    std::string_view candidates;
};

const StatsTexts& StatsTextsFor(Language language);

}  // namespace texts
