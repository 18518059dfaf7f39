#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Watches for a modal window while the code under test waits in it, hands it
// to the test once, and closes it if the test's actions left it open, so that
// a wrong flow fails instead of hanging.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget&)> act) : act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }

    int timesSeen() const { return timesSeen_; }
    bool leftOpen() const { return leftOpen_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (++timesSeen_ == 1) act_(*modal);
        if (QApplication::activeModalWidget() != modal) return;
        if (timesSeen_ == 1) leftOpen_ = true;
        modal->close();
    }

    std::function<void(QWidget&)> act_;
    QTimer timer_;
    int timesSeen_ = 0;
    bool leftOpen_ = false;
};
