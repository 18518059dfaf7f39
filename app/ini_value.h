#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One value in the text of an INI file, found and changed without touching
// any other byte of the file.
//
// A section starts at a line "[name]"; a key line is "key=value" within it,
// with blanks around key and value ignored; lines starting with ';' or '#'
// are comments; a UTF-8 byte order mark at the start is skipped. The first
// such key line of the named section counts, even when the section appears
// more than once.

struct IniValueSpan {
    std::size_t offset = 0;  // of the value's first byte in the text
    std::size_t length = 0;
};

std::optional<IniValueSpan> FindIniValue(std::string_view ini, std::string_view section, std::string_view key);

// The text with the key's value replaced, or its line added to the section,
// or the section added at the end; every other byte stays as it was.
std::string WithIniValue(std::string_view ini, std::string_view section, std::string_view key,
                         std::string_view value);
