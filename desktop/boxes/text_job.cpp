// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/text_job.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "desktop/qt_text.h"

namespace tessly {

QThreadPool& TextJob::workers() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

TextJob::TextJob(QWidget* window, QWidget* box, QRect progressArea)
    : QObject(window), window_(window), box_(box), progress_(new QProgressBar(window)) {
    // No figure to show: the rewrite says nothing of how far it is, so the bar only moves.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setGeometry(progressArea);
    progress_->hide();
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TextJob::finish);
    // Once the program is ending, a result still to come and the clicks held for it are dropped:
    // they would land in the hand-over to a clipboard manager, a held 复制 replacing the text
    // being handed over.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        watcher_.disconnect(this);
        held_.clear();
    });
}

void TextJob::run(const QString& input, bool now, Work work, Write write) {
    if (now) {
        write(work(input));
        return;
    }
    running_ = true;
    write_ = std::move(write);
    // Read-only before the wait cursor, which then keeps the cursor that read-only gives.
    box_->setProperty("readOnly", true);
    waitCursor_.emplace(window_, true);
    progress_->show();
    progress_->raise();
    // The worker holds its own reference to the text, so the box may change or go meanwhile.
    watcher_.setFuture(
        QtConcurrent::run(&workers(), [work = std::move(work), input] { return work(input); }));
}

void TextJob::rewrite(const QString& text, CoreRewrite core, Write write) {
    run(
        text, text.size() <= kSynchronousRewrite,
        [core = std::move(core)](const QString& input) { return qText(core(u16View(input))); },
        std::move(write));
}

void TextJob::finish() {
    // Taken out of the future, so the watcher keeps no copy of a text of megabytes. The watcher
    // keeps its finished future until the next rewrite replaces it: one that it were handed now
    // (an empty one is finished too) would make it say finished once more.
    const QString result = watcher_.future().takeResult();
    progress_->hide();
    waitCursor_.reset();
    box_->setProperty("readOnly", false);
    running_ = false;
    const Write write = std::move(write_);
    write_ = nullptr;
    // Writing a long result into the box takes the box's own time, with the wait cursor again.
    {
        WaitCursor wait(window_, result.size() > kLongBoxWrite);
        write(result);
    }
    runHeldActions();
}

void TextJob::whenWritten(Action action) {
    held_.push_back(std::move(action));
    if (!running_)
        runHeldActions();
}

void TextJob::runHeldActions() {
    while (!running_ && !held_.empty()) {
        const Action action = std::move(held_.front());
        held_.pop_front();
        action();
    }
}

}  // namespace tessly
