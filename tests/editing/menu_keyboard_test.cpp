/*
 * Opens menus of the menu bar by mouse or by Alt and a letter, closes them with Esc and checks
 * that the board gets its keys again. Where the keys went is read from the highlighted square: on
 * a fresh board the first Up lights a1, and further arrow keys move on from it. One more test
 * walks from one menu to the next before closing.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "board_driver.h"
#include "tests/gui/modal_driver.h"

namespace {

// How a menu of the bar is opened before Esc closes it.
enum class Opening { Mouse, Keyboard };

struct MenuCase {
    const char* menu;
    Opening opening;
};

void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.menu << (c.opening == Opening::Mouse ? " by mouse" : " by Alt");
}

class MenuClosedWithEsc : public testing::TestWithParam<MenuCase> {
protected:
    BoardDriver driver_;
    // Initialised from driver_, so it has to stay declared after it.
    QMenuBar* bar_ = driver_.form().menuBar();

    QMenu* Open(const MenuCase& c) {
        auto* menu = driver_.form().findChild<QMenu*>(c.menu);
        EXPECT_NE(menu, nullptr) << c.menu;
        // ASSERT needs a function that returns void, hence the EXPECT above and the early return
        // here.
        if (menu == nullptr) return nullptr;
        if (c.opening == Opening::Mouse) {
            QTest::mouseClick(bar_, Qt::LeftButton, Qt::NoModifier, bar_->actionGeometry(menu->menuAction()).center());
        } else {
            const QString title = menu->title();
            // The letter after & is the mnemonic; for mnu0 it is S, so Alt+S is sent. The Qt::Key
            // value of a Latin letter equals the code of its capital.
            const QChar mnemonic = title.at(title.indexOf(u'&') + 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(mnemonic.toUpper().unicode()), Qt::AltModifier);
        }
        EXPECT_EQ(QApplication::activePopupWidget(), menu) << "the menu did not open";
        return menu;
    }

    void CloseWithEsc(QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
};

TEST_P(MenuClosedWithEsc, GivesTheKeysBackToTheBoard) {
    // Up lights a1 and Right goes to b1. After the menu the next Up has to reach b2; were the keys
    // still with the menu bar, the highlight would stay on b1.
    driver_.Run("Up Right");
    QMenu* menu = Open(GetParam());
    ASSERT_NE(menu, nullptr);
    CloseWithEsc(menu);
    EXPECT_FALSE(bar_->hasFocus()) << "the menu bar kept the keyboard";
    driver_.Run("Up");
    EXPECT_EQ(driver_.Highlighted(), BoardDriver::Index("b2"));
}

TEST_P(MenuClosedWithEsc, LeavesTheBoardItsKeysThroughFindSolutionAndNew) {
    QMenu* menu = Open(GetParam());
    ASSERT_NE(menu, nullptr);
    CloseWithEsc(menu);
    driver_.Run("Le1 ^C Le8");
    ModalDriver box([](QWidget& modal) { modal.close(); });
    driver_.Shortcut(Qt::Key_R);
    EXPECT_EQ(box.timesSeen(), 1);
    driver_.Action("mnu01")->trigger();
    // After New the highlight starts afresh: the first Up lights a1, the second goes to a2.
    driver_.Run("Up Up");
    EXPECT_EQ(driver_.Highlighted(), BoardDriver::Index("a2"));
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuClosedWithEsc,
                         testing::Values(MenuCase{"mnu0", Opening::Mouse}, MenuCase{"mnu4", Opening::Mouse},
                                         MenuCase{"mnu1", Opening::Mouse}, MenuCase{"mnu2", Opening::Mouse},
                                         MenuCase{"mnu0", Opening::Keyboard}, MenuCase{"mnu1", Opening::Keyboard}),
                         [](const testing::TestParamInfo<MenuCase>& param) {
                             return std::string(param.param.menu) +
                                    (param.param.opening == Opening::Mouse ? "_mouse" : "_keyboard");
                         });

// Moving from menu to menu with the arrow keys is not a closing.
TEST(MenuKeyboard, ArrowsStillWalkAlongTheMenuBar) {
    BoardDriver driver;
    auto* file = driver.form().findChild<QMenu*>("mnu0");
    auto* process = driver.form().findChild<QMenu*>("mnu4");
    ASSERT_TRUE(file && process);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), file);
    QTest::keyClick(file, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), process);
    QTest::keyClick(process, Qt::Key_Escape);
    // Runs what the closing has posted to the event queue before the next key is sent.
    QCoreApplication::processEvents();
    driver.Run("Up");
    EXPECT_EQ(driver.Highlighted(), BoardDriver::Index("a1"));
}

}  // namespace
