#pragma once

#include <string_view>

#include "model/stipulation.h"
#include "texts/language_texts.h"
#include "texts/refusal_texts.h"

// Why a text is no stipulation, in English for the command line and in the
// window's languages.
const RefusalTexts& StipulationFaultTexts(StipulationFault fault);
std::string_view StipulationFaultText(StipulationFault fault, Language language);

// Why a position does not fit its stipulation: the side to move is not the
// one the stipulation lets move first (Black for h#n, White otherwise).
const RefusalTexts& WrongFirstMoverTexts(Side firstToMove);
