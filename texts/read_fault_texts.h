#pragma once

#include <string>

#include "model/read_fault.h"
#include "texts/language_texts.h"

namespace texts {

// A reader's fault in one line: in English for the command line, in the
// window's language for its boxes.
std::string EnglishText(const model::ReadFault& fault);
std::string WindowText(const model::ReadFault& fault, Language language);

}  // namespace texts
