#pragma once

#include <array>
#include <string_view>

#include "texts/language_texts.h"

// What a screen reader hears of the board: square contents and the bars.
struct BoardTexts {
    // Indexed by piece code - 1: the white king .. pawn, then the black ones.
    std::array<std::string_view, 12> pieces;
    std::string_view empty;
    // The search's bars from the top: the piece tried, its direction, its step.
    std::array<std::string_view, 3> bars;
};

// The texts that the board editor's later features brought, in UTF-8.
struct EditorTexts {
    BoardTexts board;
};

const EditorTexts& EditorTextsFor(Language language);
