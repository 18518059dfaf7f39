#include "widgets/piece_image.h"

#include <QPainter>

PieceImage::PieceImage(QWidget* parent, const QString& objectName) : QWidget(parent) { setObjectName(objectName); }

void PieceImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PieceImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    // Plain pixel stretching keeps the drawn outlines sharp.
    QPainter(this).drawPixmap(rect(), picture_);
}
