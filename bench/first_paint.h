// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

// Start-up timing: reports how long after `clock` started the watched window finished its first
// paint, then runs `next` (by default: leave the event loop, ending the process).
class FirstPaint final : public QObject {
  public:
    FirstPaint(
        QWidget* window, const char* what, const QElapsedTimer& clock,
        std::function<void()> next = [] { QCoreApplication::quit(); })
        : what_(what), clock_(clock), next_(std::move(next)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // After this paint has been handled and flushed.
            QTimer::singleShot(0, this, [this] {
                std::printf("%s: %.2f ms\n", what_,
                            static_cast<double>(clock_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                next_();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const char* what_;
    const QElapsedTimer& clock_;
    std::function<void()> next_;
    bool done_ = false;
};
