#pragma once

#include <string_view>

#include "model/board.h"
#include "model/refusal_reason.h"
#include "texts/language_texts.h"

// One reason in English for the command line and in the window's languages.
struct RefusalTexts {
    std::string_view english;
    std::string_view slovak;
    std::string_view hungarian;
};

const RefusalTexts& RefusalTextsFor(model::RefusalReason reason, model::Side side);
// The text for the window's tooltip.
std::string_view RefusalText(model::RefusalReason reason, model::Side side, Language language);
