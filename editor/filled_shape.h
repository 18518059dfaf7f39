#pragma once

#include <QColor>
#include <QWidget>

// An opaque rectangle with a one-pixel border, optionally with rounded corners.
class FilledShape : public QWidget {
public:
    FilledShape(QWidget* parent, const QString& objectName, QColor fill, QColor border, bool rounded = false);

    QColor fillColour() const { return fill_; }
    QColor borderColour() const { return border_; }
    bool rounded() const { return rounded_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    bool rounded_;
};
