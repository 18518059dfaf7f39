#pragma once

#include <string>

#include "model/collection_fault.h"
#include "texts/language_texts.h"

namespace texts {

// A collection's fault in one line: in English for the command line, in the
// window's language for the workbench's list of skipped lines.
std::string EnglishText(const model::CollectionFault& fault);
std::string WindowText(const model::CollectionFault& fault, Language language);

}  // namespace texts
