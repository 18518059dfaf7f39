#pragma once

#include <string_view>

#include "texts/language_texts.h"

namespace texts {

// Why a window could not read or write a file, as its boxes say after the file's name.
enum class FileFault { Missing, NotRegular, Unreadable, NoFolder, NotWritable, WriteFailed };

std::string_view FileFaultText(FileFault fault, Language language);

}  // namespace texts
