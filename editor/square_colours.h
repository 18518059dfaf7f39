#pragma once

#include <QColor>

#include "editor/board.h"

inline const QColor LightSquareColor{192, 192, 0};
inline const QColor DarkSquareColor{0, 0, 192};

// The square's own colour, which a highlight gives way to.
inline QColor SquareColor(int squareIndex) { return IsLightSquare(squareIndex) ? LightSquareColor : DarkSquareColor; }
