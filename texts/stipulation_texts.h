#pragma once

#include <string_view>

#include "model/stipulation.h"
#include "texts/language_texts.h"
#include "texts/refusal_texts.h"

namespace texts {

// Why a text is no stipulation, in English for the command line and in the
// window's languages.
const RefusalTexts& StipulationFaultTexts(model::StipulationFault fault);
std::string_view StipulationFaultText(model::StipulationFault fault, Language language);

// A stipulation column that holds none, before the fault's words: "%s"
// stands for the column's text.
const RefusalTexts& StipulationColumnTexts();
// An EPD "dm N" and a stipulation column that ask for different things:
// "%n" stands for N, "%s" for the column's text.
const RefusalTexts& StipulationsDisagreeTexts();

}  // namespace texts
