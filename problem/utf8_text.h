#pragma once

#include <cstddef>
#include <string_view>

namespace problem {

// The length of the UTF-8 sequence that starts at bytes[at], or 0 when the
// bytes there are not one: a stray continuation byte, a cut or overlong
// sequence, a surrogate or a code point past U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at);

bool IsUtf8(std::string_view bytes);

}  // namespace problem
