#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a picture stretched to the widget's size; transparent parts and an
// empty picture let the square beneath show through.
class PieceImage : public QWidget {
public:
    PieceImage(QWidget* parent, const QString& objectName);

    const QPixmap& picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
