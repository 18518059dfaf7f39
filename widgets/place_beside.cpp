#include "widgets/place_beside.h"

#include <QScreen>
#include <algorithm>

void PlaceBeside(QWidget& window, const QWidget& anchor) {
    // The frame is known only once the platform window exists.
    window.winId();
    const QScreen* screen = anchor.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect beside = anchor.frameGeometry();
    const QSize outer = window.frameGeometry().size();
    int x = beside.right() + 1;
    if (x + outer.width() > area.right() + 1) {
        x = beside.left() - outer.width();
        if (x < area.left()) x = std::max(area.left(), area.right() + 1 - outer.width());
    }
    const int y = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    window.move(x, y);
}
