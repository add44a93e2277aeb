// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QRect>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/window/wait_cursor.h"

class QProgressBar;
class QThreadPool;

namespace tessly {

// Texts of at most this many code units are rewritten on the UI thread: the word-by-word script
// mapping, the slowest rewrite, reads some 240 MB of UTF-16 a second on the build machine, so at
// the limit it takes ~9 ms and the whole click (read, map, write, paint) ~35 ms, within 100 ms on a
// machine three times slower. Longer ones are rewritten on a worker thread.
// bench/converter_click measures both.
inline constexpr qsizetype kSynchronousRewrite = 1024 * 1024;

// Rewrites a box's whole text by a function that may take seconds on a long text, without
// freezing the window: a short text is rewritten at once, a long one on a worker thread while the
// window keeps painting, shows the wait cursor and a busy bar, and keeps the box read-only. Either
// way the result is written back on the UI thread, by the same write, once. The job belongs to its
// window: when the window goes first, or the program ends, the result is dropped when it comes,
// and nothing is left.
class TextJob final : public QObject {
    Q_OBJECT
  public:
    using Work = std::function<QString(const QString&)>;
    using Write = std::function<void(const QString&)>;
    // A rewrite by the text core, which keeps nothing between calls, so a worker may run it while
    // the UI thread runs it too.
    using CoreRewrite = std::function<std::u16string(std::u16string_view)>;
    using Action = std::function<void()>;

    // `box` has the readOnly property (a line edit or a text box); the busy bar lies at
    // `progressArea` of the window.
    TextJob(QWidget* window, QWidget* box, QRect progressArea);

    // The thread the long rewrites run on, one after another, apart from the threads Qt keeps for
    // its own work (painting among it). It belongs to the application, whose end waits for it.
    static QThreadPool& workers();

    // Whether a long rewrite is under way; until its result is written, the box is read-only.
    bool running() const { return running_; }

    // Rewrites `input` by `work` and hands the result to `write`: at once if `now`, otherwise on
    // a worker thread and then from the event loop. Call it only when no rewrite is running.
    void run(const QString& input, bool now, Work work, Write write);

    // Rewrites a box's whole text by the core through `run`, at once or on a worker thread by its
    // length, and hands the result to `write`.
    void rewrite(const QString& text, CoreRewrite core, Write write);

    // Carries out `action` (what a click on one of the box's buttons does) at once when no long
    // rewrite is under way, and otherwise right after its result is written: the actions held
    // meanwhile run in the order they came, each as if the rewrite had been instant. One that
    // starts a long rewrite holds the rest again until that result is written.
    void whenWritten(Action action);

  private:
    void finish();
    void runHeldActions();

    QWidget* window_;
    QWidget* box_;
    QProgressBar* progress_;
    QFutureWatcher<QString> watcher_;
    bool running_ = false;
    Write write_;
    std::deque<Action> held_;
    std::optional<WaitCursor> waitCursor_;
};

}  // namespace tessly
