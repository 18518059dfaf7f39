#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// Answers the modal windows that the code under test opens one after the
// other, each with the next step; a window a step leaves open, and any
// window beyond the steps, is closed, so that a wrong flow fails instead of
// hanging.
class ModalSteps {
public:
    explicit ModalSteps(std::vector<std::function<void(QWidget&)>> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }

    // The class names of the windows seen, in order.
    const QStringList& seen() const { return seen_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (modal != current_) {
            current_ = modal;
            seen_ << QString::fromLatin1(modal->metaObject()->className());
            if (next_ < steps_.size()) {
                steps_[next_++](*modal);
                return;
            }
        }
        modal->close();
    }

    std::vector<std::function<void(QWidget&)>> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> current_;
    QStringList seen_;
    QTimer timer_;
};
