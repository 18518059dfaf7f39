#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>

// A transparent plain-text label in the given colour.
QLabel* MakeTextLabel(QWidget* parent, const QString& objectName, const QString& text, const QColor& colour);

// Sizes the label to its text and centres it on the designed box, so that
// the layout keeps its balance whatever width the substituted font gives.
void CentreOnBox(QLabel& label, const QRect& box);
