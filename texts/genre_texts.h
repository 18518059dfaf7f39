#pragma once

#include <string>

#include "model/stipulation.h"
#include "texts/language_texts.h"

namespace texts {

// The genre with its number of moves, as problemists of the language name
// it: "sériový pomocný mat 7. ťahom", "reflexmatt 3 lépésben",
// "segítőpatt 2,5 lépésben".
std::string GenreText(const model::Stipulation& stipulation, Language language);

}  // namespace texts
