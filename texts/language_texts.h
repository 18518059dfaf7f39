#pragma once

#include <array>
#include <string_view>

namespace texts {

// Every text the user sees, in UTF-8, for one language.
enum class Language { Slovak, Hungarian };

struct MessageTexts {
    std::string_view solved;
    std::string_view title;
    std::string_view unsolved;
    std::string_view fromBefore;
    std::string_view fromAfter;
};

struct MainWindowTexts {
    std::string_view caption;
    std::string_view fileMenu;
    std::string_view newPosition;
    std::string_view quit;
    std::string_view processMenu;
    std::string_view findSolution;
    std::string_view editMenu;
    std::array<std::string_view, 3> pieceActions;
    std::array<std::string_view, 6> pieceKinds;
    std::string_view infoMenu;
    std::string_view aboutProgram;
};

struct AboutTexts {
    std::string_view caption;
    std::string_view name;
    std::string_view purpose;
    std::string_view purposeEnd;
    std::string_view instruction;
    std::string_view whiteToMove;
};

struct LanguageTexts {
    MessageTexts messages;
    MainWindowTexts mainWindow;
    AboutTexts about;
};

inline constexpr std::string_view kMenuSeparator = "-";
inline constexpr std::string_view kVersionLabel = "v.99.2";

const LanguageTexts& TextsFor(Language language);

}  // namespace texts
