#pragma once

#include <string>
#include <string_view>

namespace problem {

// The bytes as text that stays on one line and holds no control sequence:
// a backslash is written \\, a tab \t, a line feed \n, a carriage return \r,
// and every other control character (C0, DEL, C1) and every byte that is not
// part of UTF-8 \xHH. The escapes of a TSV field; the bytes can be got back.
std::string EscapedText(std::string_view bytes);

}  // namespace problem
