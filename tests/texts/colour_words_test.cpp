#include "texts/editor_texts.h"
#include "texts/language_texts.h"
#include "texts/position_dialog_texts.h"
#include "texts/workbench_texts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using texts::EditorTextsFor;
using texts::Language;
using texts::PositionDialogTextsFor;
using texts::TextsFor;
using texts::WorkbenchTextsFor;

namespace {

// The colours are named after the main window's Edit menu in every window. Words are matched from their
// second letter on, since a sentence capitalises the first ("Fehér lép", "fehér futár"; "Čierny", "čierny").
struct ColourWords {
    Language language;
    std::string_view white;
    std::string_view black;
};

constexpr ColourWords kColourWords[] = {
    {Language::Slovak, "iel", "iern"},
    {Language::Hungarian, "ehér", "ekete"},
};

bool Names(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// A menu item's words without the '&' that marks its shortcut letter.
std::string Unmarked(std::string_view item) {
    std::string text(item);
    std::erase(text, '&');
    return text;
}

void PrintTo(const ColourWords& words, std::ostream* out) {
    *out << (words.language == Language::Hungarian ? "Hungarian" : "Slovak");
}

class ColourWordsTest : public testing::TestWithParam<ColourWords> {};

TEST_P(ColourWordsTest, EveryWindowNamesTheColoursAsTheMenuDoes) {
    const ColourWords& words = GetParam();
    const auto& menu = TextsFor(words.language).mainWindow;
    ASSERT_TRUE(Names(Unmarked(menu.pieceActions[0]), words.white)) << menu.pieceActions[0];
    ASSERT_TRUE(Names(Unmarked(menu.pieceActions[1]), words.black)) << menu.pieceActions[1];

    const auto& workbench = WorkbenchTextsFor(words.language);
    const auto& dialog = PositionDialogTextsFor(words.language);
    const auto& editor = EditorTextsFor(words.language);
    std::vector<std::string_view> white{workbench.whiteToMove, dialog.toMoveWhite, dialog.castlingRights[0],
                                        dialog.castlingRights[1]};
    std::vector<std::string_view> black{workbench.blackToMove, dialog.toMoveBlack, dialog.castlingRights[2],
                                        dialog.castlingRights[3]};
    white.insert(white.end(), std::begin(workbench.pieceNames[0]), std::end(workbench.pieceNames[0]));
    black.insert(black.end(), std::begin(workbench.pieceNames[1]), std::end(workbench.pieceNames[1]));
    white.insert(white.end(), editor.board.pieces.begin(), editor.board.pieces.begin() + 6);
    black.insert(black.end(), editor.board.pieces.begin() + 6, editor.board.pieces.end());
    for (const std::string_view text : white) {
        EXPECT_TRUE(Names(text, words.white)) << text;
    }
    for (const std::string_view text : black) {
        EXPECT_TRUE(Names(text, words.black)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ColourWordsTest, testing::ValuesIn(kColourWords),
                         [](const testing::TestParamInfo<ColourWords>& param) {
                             return param.param.language == Language::Hungarian ? std::string("Hungarian")
                                                                               : std::string("Slovak");
                         });

}  // namespace
