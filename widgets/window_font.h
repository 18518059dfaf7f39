#pragma once

#include <QFont>

// The windows' designed font; Qt picks the nearest installed one.
QFont MsSansSerif(qreal points, bool bold);
