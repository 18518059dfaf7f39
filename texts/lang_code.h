#pragma once

#include <string>
#include <string_view>

#include "texts/language_texts.h"

namespace texts {

// The one-character language code: "M" Hungarian, "S" Slovak, "#" not yet chosen.
class LangCode {
public:
    static constexpr char32_t kUnchosen = U'#';

    constexpr LangCode() = default;
    // Keeps the first character of a longer text; an empty text becomes one blank.
    static LangCode FromText(std::u32string_view text) { return LangCode(text.empty() ? U' ' : text.front()); }

    constexpr char32_t character() const { return character_; }
    std::u32string text() const { return std::u32string(1, character_); }
    constexpr bool IsUnchosen() const { return character_ == kUnchosen; }
    // Comparisons are exact: a lower-case "m" is not Hungarian.
    constexpr Language language() const { return character_ == U'M' ? Language::Hungarian : Language::Slovak; }

    friend constexpr bool operator==(LangCode, LangCode) = default;

private:
    constexpr explicit LangCode(char32_t character) : character_(character) {}
    char32_t character_ = kUnchosen;
};

}  // namespace texts
