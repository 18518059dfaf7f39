#pragma once

#include <QAction>
#include <QWidget>

// What a screen reader is told beyond Qt's defaults.

// The widget is a button to the screen reader (a square that Return and
// Delete edit), not a frame.
void SpeakAsButton(QWidget& widget);

// The menu item's status tip is also its accessible description, and a
// screen reader is told when it changes; the action must stand in a menu.
void DescribeByStatusTip(QAction& action);
