#include <gtest/gtest.h>

#include <QAccessible>

#include <array>

#include "board_driver.h"
#include "solution_box_reader.h"

using model::PieceTallies;

namespace {

QString Utf8(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

struct EndToEndCase {
    const char* name;
    const char32_t* langCode;
    const char* setUp;  // the same mate in two, key Qb3-b5, by mouse or by keyboard
    const char8_t* title;
    const char8_t* text;
};

void PrintTo(const EndToEndCase& c, std::ostream* out) { *out << c.name; }

class EndToEnd : public testing::TestWithParam<EndToEndCase> {
protected:
    BoardDriver driver_{GetParam().langCode};
};

TEST_P(EndToEnd, PositionSetUpByTheUserIsSolvedAndTheBoardStaysAsItWas) {
    const EndToEndCase& c = GetParam();
    driver_.Run(c.setUp);
    ASSERT_EQ(driver_.board(), BoardDriver::BoardWith("Kf7 Qb3 Pb2 kh6"));
    ASSERT_TRUE(driver_.Action("mnu03")->isEnabled());
    const PieceTallies tallies = driver_.form().position().tallies();
    std::array<QImage, 64> pictures;
    for (int i = 0; i < 64; ++i) pictures[static_cast<std::size_t>(i)] = driver_.Image(i)->picture().toImage();

    const SolutionBoxSeen seen = ReadSolutionBox(driver_.form(), [this] { driver_.Shortcut(Qt::Key_R); });
    EXPECT_EQ(seen.times, 1);
    EXPECT_EQ(seen.title, Utf8(c.title));
    EXPECT_EQ(seen.shownText, Utf8(c.text));

    EXPECT_EQ(driver_.board(), BoardDriver::BoardWith("Kf7 Qb3 Pb2 kh6"));
    EXPECT_EQ(driver_.form().position().tallies(), tallies);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(driver_.Image(i)->picture().toImage(), pictures[static_cast<std::size_t>(i)]) << i;
}

// The name or value that a screen reader gets for the widget or one of its
// descendants.
bool ExposesText(QAccessibleInterface* node, const QString& text, int depth = 0) {
    if (node == nullptr || depth > 4) return false;
    if (node->text(QAccessible::Name) == text || node->text(QAccessible::Value) == text ||
        node->text(QAccessible::Description) == text) {
        return true;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (ExposesText(node->child(i), text, depth + 1)) return true;
    }
    return false;
}

TEST_P(EndToEnd, WindowLabelsAndAnswerBoxExposeTheirTextsToScreenReaders) {
    const EndToEndCase& c = GetParam();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver_.form());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), driver_.form().windowTitle());
    auto* label = driver_.form().findChild<QWidget*>("Label1_16");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), "8");

    driver_.Run(c.setUp);
    bool titleExposed = false;
    bool textExposed = false;
    ModalDriver reader([&](QWidget& box) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&box);
        titleExposed = node != nullptr && node->text(QAccessible::Name) == Utf8(c.title);
        textExposed = ExposesText(node, Utf8(c.text));
        box.close();
    });
    driver_.Shortcut(Qt::Key_R);
    EXPECT_EQ(reader.timesSeen(), 1);
    EXPECT_TRUE(titleExposed);
    EXPECT_TRUE(textExposed);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EndToEnd,
    testing::Values(EndToEndCase{"SlovakByMouse", U"S", "Lf7 ^C Lh6 ^B ^D Lb3 ^P Lb2", u8"Mat 2. ťahom",
                                 u8"Riešenie úlohy je:  1.  Db5  (z pozície b3)"},
                    EndToEndCase{"HungarianByKeyboard", U"M",
                                 "Up Right Right Right Right Right Up Up Up Up Up Up Enter "
                                 "^C Right Right Down Enter "
                                 "^B ^D Left Left Left Left Left Left Down Down Down Enter "
                                 "^P Down Enter",
                                 u8"Matt 2 lépésben", u8"A feladat megoldása:  1.  Db5  (b3 helyről)"}),
    [](const testing::TestParamInfo<EndToEndCase>& param) { return std::string(param.param.name); });

}  // namespace
