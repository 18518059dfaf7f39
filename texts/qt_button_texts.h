#pragma once

#include <span>
#include <string_view>

namespace texts {

// Qt's standard button texts, in UTF-8, that the system's Slovak translation
// of Qt leaves in English; its Hungarian one has them all. OK is not among
// them: it stays as the program's boxes have always shown it.
struct QtButtonText {
    std::string_view english;
    std::string_view slovak;
};

std::span<const QtButtonText> SlovakQtButtonTexts();

}  // namespace texts
