#pragma once

#include <QApplication>
#include <QFontMetrics>
#include <QString>

// The narrowest window whose title Openbox's default theme shows uncut, as
// measured with the 9-point application font at 96 dpi: the title in 8-point
// bold and 111 to 114 pixels beside it, a little more than eight heights of
// the application's text: the Hungarian About box's title was cut at 112.
inline int TitleRoom(const QString& title) {
    const QFont text = QApplication::font();
    QFont titleFont = text;
    titleFont.setBold(true);
    titleFont.setPointSizeF(text.pointSizeF() - 1);
    return QFontMetrics(titleFont).horizontalAdvance(title) + QFontMetrics(text).height() * 163 / 20;
}
