#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cstdlib>

// The tests' own conversion, 1440 twips to a logical inch, to check the
// windows' geometry against the designed twips.
inline int Px(double twips) { return qRound(twips * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 1440.0); }
inline QRect PxRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(left + width) - Px(left), Px(top + height) - Px(top));
}

// The gaps on either side differ by at most the pixel that halving may leave.
inline bool IsCentredIn(const QRect& inner, const QRect& outer) {
    const int horizontal = (inner.left() - outer.left()) - (outer.right() - inner.right());
    const int vertical = (inner.top() - outer.top()) - (outer.bottom() - inner.bottom());
    return std::abs(horizontal) <= 1 && std::abs(vertical) <= 1;
}
