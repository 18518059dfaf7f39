#pragma once

#include <string>
#include <string_view>

bool IsUtf8(std::string_view bytes);

// The bytes with every sequence that is not UTF-8 replaced by U+FFFD, so
// that whatever was read can be shown or written as text.
std::string RepairedUtf8(std::string_view bytes);
