/*
 * Exercises the command that saves the board as a picture: a file dialog first, then a dialog for
 * width and coordinates, then a PNG or SVG file, or a message when writing fails. SaveDiagram
 * takes one step for each modal window expected, in order, triggers the command and keeps the
 * class names of the windows that came up. The tests then look at the files in a temporary folder
 * of their own.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "board_driver.h"
#include "file_dialog_answers.h"
#include "modal_steps.h"

namespace {

// Builds the step that fills in the size dialog and presses OK. The values are captured by copy,
// because the step runs only after this function has returned.
std::function<void(QWidget&)> AnswerDiagram(int width, bool coordinates, bool widthShown) {
    return [=](QWidget& modal) {
        ASSERT_EQ(modal.objectName(), "DiagramDialog");
        EXPECT_FALSE(modal.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        auto* spin = modal.findChild<QSpinBox*>("DiagramWidth");
        auto* check = modal.findChild<QCheckBox*>("DiagramCoordinates");
        ASSERT_TRUE(spin && check);
        // Asks whether the field is hidden within the dialog, whatever the state of the dialog
        // itself: a PNG needs a width, an SVG does not.
        EXPECT_EQ(spin->isVisibleTo(&modal), widthShown);
        spin->setValue(width);
        check->setChecked(coordinates);
        modal.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

class DiagramCommand : public testing::Test {
protected:
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir files_;
    BoardDriver driver_;

    // The answers must exist before the action is triggered, since the dialogs run inside that
    // call. Each call replaces seen_.
    void SaveDiagram(std::vector<std::function<void(QWidget&)>> steps) {
        ModalSteps answers(std::move(steps));
        driver_.Action("mnuDiagram")->trigger();
        seen_ = answers.seen();
    }
    QStringList seen_;
};

TEST_F(DiagramCommand, WritesAPngOfTheChosenWidthAndAnSvg) {
    driver_.Run("Lf7 ^C Lh6 ^B ^D Lb3 ^P Lb2");
    const QString png = files_.filePath("problem.png");
    SaveDiagram({ChooseFile(png), AnswerDiagram(520, true, true)});
    EXPECT_EQ(seen_, QStringList({"QFileDialog", "QDialog"}));
    EXPECT_EQ(QImage(png).width(), 520);

    const QString svg = files_.filePath("problem");
    // The name has no suffix, and the 900 goes into a field that is hidden for SVG.
    SaveDiagram({ChooseFile(svg, "(*.svg)"), AnswerDiagram(900, false, false)});
    QSvgRenderer renderer(svg + ".svg");
    EXPECT_TRUE(renderer.isValid()) << "the filter's suffix is added";
    EXPECT_TRUE(driver_.ViewAndTalliesFollowBoard());
}

TEST_F(DiagramCommand, CancelWritesNothingAndAFileThatCannotBeWrittenIsToldOf) {
    SaveDiagram({[](QWidget& modal) { qobject_cast<QFileDialog*>(&modal)->reject(); }});
    // Only one window: after a refused file dialog the size is not asked for.
    EXPECT_EQ(seen_, QStringList({"QFileDialog"}));

    const QString png = files_.filePath("cancelled.png");
    SaveDiagram({ChooseFile(png), [](QWidget& modal) {
                     modal.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                 }});
    // A name was chosen, but cancelling the second dialog must leave no file, not even an empty
    // one.
    EXPECT_FALSE(QFileInfo::exists(png));

    // A folder takes the file's name while the diagram's size is asked for.
    const QString blocked = files_.filePath("x.png");
    // Made beforehand so that the step below can do its own work first and then answer as usual.
    const auto answer = AnswerDiagram(300, false, true);
    QString complaint;
    SaveDiagram({ChooseFile(blocked),
                 [&](QWidget& modal) {
                     // The name was still free in the file dialog; now a folder bears it, so
                     // opening it for writing fails and the third window, the message, appears.
                     QDir().mkpath(blocked);
                     answer(modal);
                 },
                 [&complaint](QWidget& modal) {
                     complaint = qobject_cast<QMessageBox*>(&modal)->text();
                     modal.close();
                 }});
    EXPECT_TRUE(complaint.contains("x.png")) << complaint.toStdString();
    EXPECT_TRUE(complaint.startsWith(QString::fromUtf8(u8"Súbor"))) << complaint.toStdString();
    driver_.Run("Up");
    EXPECT_EQ(driver_.Highlighted(), BoardDriver::Index("a1")) << "the board has the keys again";
}

// One width as typed, and what should come of it; width counts only where accepted is true.
struct TypedWidth {
    const char* typed;
    bool accepted;  // by Return in the field
    int width;      // of the PNG written
};

// Typed as a user does: the old width selected, the new one over it, Return.
TEST_F(DiagramCommand, TheWidthsRangeIsShownAndATypedWidthIsKeptOrRefused) {
    // 160 and 4000 are the ends of the range. Typing 1000 passes through 1, 10 and 100, which are
    // too small, so the field has to bear them for a while; yet 100 followed by Return must be
    // refused and not corrected.
    const TypedWidth cases[] = {
        {"1000", true, 1000}, {"160", true, 160}, {"4000", true, 4000}, {"100", false, 0}, {"90", false, 0},
    };
    for (const TypedWidth& c : cases) {
        // A file of its own for each case, so an earlier picture cannot pass for this one.
        const QString png = files_.filePath(QStringLiteral("typed%1.png").arg(QLatin1String(c.typed)));
        QString label;
        bool stayedOpen = false;
        SaveDiagram({ChooseFile(png), [&](QWidget& modal) {
                         auto* spin = modal.findChild<QSpinBox*>("DiagramWidth");
                         ASSERT_NE(spin, nullptr);
                         auto* form = qobject_cast<QFormLayout*>(modal.layout());
                         ASSERT_NE(form, nullptr);
                         if (auto* name = qobject_cast<QLabel*>(form->labelForField(spin))) label = name->text();
                         spin->setFocus();
                         spin->selectAll();
                         QTest::keyClicks(spin, QLatin1String(c.typed));
                         QTest::keyClick(spin, Qt::Key_Return);
                         stayedOpen = modal.isVisible();
                         // An accepted width has closed the dialog, and there is nothing more to
                         // check or close.
                         if (!stayedOpen) return;
                         EXPECT_EQ(spin->text(), QLatin1String(c.typed)) << "what was typed stays to be seen";
                         EXPECT_FALSE(modal.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
                         // Closing without OK ends the command, so no file may exist afterwards.
                         modal.close();
                     }});
        // Checked out here, so a step that gave up early or never ran shows as an empty label.
        EXPECT_EQ(label, QString::fromUtf8(u8"Šírka obrázka PNG v pixeloch (160 až 4000):"));
        EXPECT_EQ(stayedOpen, !c.accepted) << c.typed;
        EXPECT_EQ(QFileInfo::exists(png), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(QImage(png).width(), c.width) << c.typed;
        }
    }
}

}  // namespace
