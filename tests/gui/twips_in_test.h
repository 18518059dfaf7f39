#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

// The tests' own conversion, 1440 twips to a logical inch, to check the
// windows' geometry against the designed twips.
inline int Px(double twips) { return qRound(twips * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 1440.0); }
inline QRect PxRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(left + width) - Px(left), Px(top + height) - Px(top));
}
