#pragma once

#include <QWidget>

// Puts the window's outer frame in the middle of its screen.
void CentreOnScreen(QWidget& window);
