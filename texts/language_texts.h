#pragma once

#include <array>
#include <string_view>

// Every text the user sees, in UTF-8, for one language.
enum class Language { Slovak, Hungarian };

struct MessageTexts {
    std::string_view TxtSolved;
    std::string_view TxtTitle;
    std::string_view TxtUnsolved;
    std::string_view TxtFromBefore;
    std::string_view TxtFromAfter;
};

struct MainWindowTexts {
    std::string_view caption;
    std::string_view mnu0;
    std::string_view mnu01;
    std::string_view mnu04;
    std::string_view mnu4;
    std::string_view mnu03;
    std::string_view mnu1;
    std::array<std::string_view, 3> mnu11;
    std::array<std::string_view, 6> mnu12;
    std::string_view mnu2;
    std::string_view mnu21;
};

struct AboutTexts {
    std::string_view caption;
    std::string_view Label1;
    std::string_view Label2;
    std::string_view Label6;
    std::string_view Label4;
    std::string_view Label3;
};

struct LanguageTexts {
    MessageTexts messages;
    MainWindowTexts mainWindow;
    AboutTexts about;
};

inline constexpr std::string_view kMenuSeparator = "-";
inline constexpr std::string_view kVersionLabel = "v.99.2";

const LanguageTexts& TextsFor(Language language);
