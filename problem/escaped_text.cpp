#include "problem/escaped_text.h"

#include <algorithm>

#include "problem/utf8_text.h"

namespace problem {

namespace {

struct NamedEscape {
    char raw;
    std::string_view escaped;
};

constexpr NamedEscape kNamedEscapes[] = {{'\\', "\\\\"}, {'\t', "\\t"}, {'\n', "\\n"}, {'\r', "\\r"}};

void AppendHex(std::string& text, unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    text += "\\x";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
}

// C1 controls are U+0080..U+009F, in UTF-8 0xC2 followed by 0x80..0x9F.
bool IsC1Control(std::string_view bytes, std::size_t at, std::size_t length) {
    return length == 2 && static_cast<unsigned char>(bytes[at]) == 0xC2 &&
           static_cast<unsigned char>(bytes[at + 1]) <= 0x9F;
}

void AppendAscii(std::string& text, char c) {
    const auto* const named = std::ranges::find(kNamedEscapes, c, &NamedEscape::raw);
    if (named != std::end(kNamedEscapes)) {
        text += named->escaped;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        AppendHex(text, static_cast<unsigned char>(c));
    } else {
        text += c;
    }
}

}  // namespace

std::string EscapedText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0 || IsC1Control(bytes, at, length)) {
            for (std::size_t n = 0; n < std::max<std::size_t>(length, 1); ++n) {
                AppendHex(text, static_cast<unsigned char>(bytes[at + n]));
            }
            at += std::max<std::size_t>(length, 1);
            continue;
        }
        if (length == 1) {
            AppendAscii(text, bytes[at]);
        } else {
            text.append(bytes.substr(at, length));
        }
        at += length;
    }
    return text;
}

}  // namespace problem
