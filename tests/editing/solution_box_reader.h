#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "tests/gui/modal_driver.h"

// What the answer box showed, read while it was open; closed with its OK
// button as a user would.
struct SolutionBoxSeen {
    int times = 0;
    QString title;
    QString text;
    QString shownText;
    bool plain = false;
    bool noIcon = false;
    bool okOnly = false;
    bool overMainWindow = false;
};

// Runs the action, which is expected to open the answer box once.
template <typename Action>
SolutionBoxSeen ReadSolutionBox(const QWidget& mainWindow, Action action) {
    SolutionBoxSeen seen;
    ModalDriver driver([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr) << modal.metaObject()->className();
        seen.title = box->windowTitle();
        seen.text = box->text();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.shownText = label != nullptr ? label->text() : QString();
        seen.plain = box->textFormat() == Qt::PlainText && label != nullptr && label->textFormat() == Qt::PlainText;
        seen.noIcon = box->icon() == QMessageBox::NoIcon;
        seen.okOnly = box->buttons().size() == 1 && box->standardButtons() == QMessageBox::Ok;
        seen.overMainWindow = box->parentWidget() == &mainWindow;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    action();
    seen.times = driver.timesSeen();
    EXPECT_FALSE(driver.leftOpen()) << "the OK button did not close the box";
    return seen;
}
