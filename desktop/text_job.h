// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "desktop/wait_cursor.h"

class QProgressBar;
class QThreadPool;

namespace tessly {

// Rewrites a box's whole text by a function that may take seconds on a long text, without
// freezing the window: a short text is rewritten at once, a long one on a worker thread while the
// window keeps painting, shows the wait cursor and a busy bar, and keeps the box read-only. Either
// way the result is written back on the UI thread, by the same write. The job belongs to its
// window: when the window goes first, the result is dropped when it comes, and nothing is left.
class TextJob final : public QObject {
    Q_OBJECT
  public:
    using Work = std::function<QString(const QString&)>;
    using Write = std::function<void(const QString&)>;

    // `box` has the readOnly property (a line edit or a text box); the busy bar lies at
    // `progressArea` of the window.
    TextJob(QWidget* window, QWidget* box, QRect progressArea);

    // The thread the long rewrites run on, one after another, apart from the threads Qt keeps for
    // its own work (painting among it). It belongs to the application, whose end waits for it.
    static QThreadPool& workers();

    // Whether a long rewrite is under way; until its result is written, the window's handlers
    // leave the box alone.
    bool running() const { return running_; }

    // Rewrites `input` by `work` and hands the result to `write`: at once if `now`, otherwise on
    // a worker thread and then from the event loop. Call it only when no rewrite is running.
    void run(const QString& input, bool now, Work work, Write write);

  private:
    void finish();

    QWidget* window_;
    QWidget* box_;
    QProgressBar* progress_;
    QFutureWatcher<QString> watcher_;
    bool running_ = false;
    Write write_;
    std::optional<WaitCursor> waitCursor_;
};

}  // namespace tessly
