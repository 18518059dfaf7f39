#include <gtest/gtest.h>

#include <QMouseEvent>

#include "board_driver.h"

namespace {

struct EditCase {
    const char* what;
    const char* script;
    const char* board;  // the pieces afterwards
    int colourMark;     // the checked mnu11 item afterwards
    int kindMark;       // the checked mnu12 item afterwards
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.what; }

class EditingTable : public testing::TestWithParam<EditCase> {
protected:
    BoardDriver driver_;
};

TEST_P(EditingTable, ClicksAndEditMenuGiveTheBoardAndMarks) {
    const EditCase& c = GetParam();
    driver_.Run(c.script);
    EXPECT_EQ(driver_.board(), BoardDriver::BoardWith(c.board));
    EXPECT_TRUE(driver_.ViewAndTalliesFollowBoard());
    EXPECT_EQ(driver_.Checked("mnu11", 3), c.colourMark);
    EXPECT_EQ(driver_.Checked("mnu12", 6), c.kindMark);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditingTable,
    testing::Values(
        EditCase{"white king at start, twice on one square", "Le4 Le4", "Ke4", 0, 0},
        EditCase{"each kind by its menu item, bishop and knight swapped", "^K La1 ^D Lb1 ^V Lc1 ^S Ld1 ^J Le1 ^P Lf1",
                 "Ka1 Qb1 Rc1 Bd1 Ne1 Pf1", 0, 5},
        EditCase{"black bishop", "^C ^S Le4", "be4", 1, 3},
        EditCase{"other colour replaced", "^V Le4 ^C ^J Le4", "ne4", 1, 4},
        EditCase{"delete mode removes, then an empty square returns to white", "Le4 Ld4 ^Z Le4 Lc4", "Kc4 Kd4", 0,
                 0},
        EditCase{"delete mode alone stays on an occupied square", "Le4 ^Z Le4", "", 2, 0},
        EditCase{"black, white, delete: returns to white", "^C ^B ^Z Le4", "Ke4", 0, 0},
        EditCase{"white, black, delete: returns to black", "^C ^Z ^D Le4", "qe4", 1, 1},
        EditCase{"choosing delete twice keeps the colour before it", "^C ^Z ^Z Le4", "ke4", 1, 0},
        EditCase{"right click in insert mode removes and keeps mode and kind", "^C ^V Le4 Ld4 Re4 Ld4 Lc4", "rc4 rd4", 1,
                 2},
        EditCase{"right click in delete mode removes, delete mode stays", "^C Le4 Ld4 ^Z Re4 Ld4 Le4", "ke4", 1, 0},
        EditCase{"right click on an empty square and middle clicks do nothing", "Le4 Rd4 Me4 Md4 ^Z Me4", "Ke4", 2,
                 0},
        EditCase{"choosing the checked item again keeps its mark", "^C ^C ^S ^S Le4", "be4", 1, 3}),
    [](const testing::TestParamInfo<EditCase>& param) { return "case" + std::to_string(param.index); });

class FindSolutionState : public testing::Test {
protected:
    BoardDriver driver_;
    QAction* findSolution_ = driver_.Action("mnu03");
};

TEST_F(FindSolutionState, FollowsTheValidityTestAfterEveryEdit) {
    struct Step {
        const char* script;
        bool enabled;
    };
    const Step steps[] = {
        {"Le1", false},         // no black king
        {"^C Le8", true},       // both kings
        {"^B La1", false},      // a second white king
        {"Ra1", true},          // and gone again
        {"^C ^D Ld8 Lc8", false}, // two black queens
        {"^Z Lc8", true},       // delete mode
        {"Lc8", false},         // an empty square in delete mode places a black queen again...
        {"Rc8", true},          // ...which the right button takes off
        {"^B ^S Lc1 Lf1", true},  // bishops on a dark and a light square
        {"La3", false},         // a second one on a dark square
        {"Ra3", true},
        {"^C ^K Le1", false},   // the white king replaced by a black one
    };
    EXPECT_FALSE(findSolution_->isEnabled()) << "empty board";
    for (const Step& step : steps) {
        driver_.Run(step.script);
        EXPECT_EQ(findSolution_->isEnabled(), step.enabled) << step.script;
        EXPECT_TRUE(driver_.ViewAndTalliesFollowBoard()) << step.script;
    }
}

}  // namespace

namespace {

// The window system reports the second press of a double click as a double
// click alone, so it must count as a button going down like the first.
TEST(DoubleClick, CountsAsTwoPresses) {
    BoardDriver driver;
    driver.Run("^C Le4 ^Z");
    QWidget* image = driver.Image(BoardDriver::Index("e4"));
    const QPointF centre = QRectF(image->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, centre, image->mapToGlobal(centre), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image, &event);
    }
    EXPECT_EQ(driver.board(), BoardDriver::BoardWith("ke4")) << "deleted by the first press, placed by the second";
    EXPECT_EQ(driver.Checked("mnu11", 3), 1);
}

}  // namespace
