// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/text_job.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A window with a text box and its job; the work waits for the test's go when told to.
class TextJobTest : public ::testing::Test {
  protected:
    TextJobTest() {
        window->resize(200, 100);
        box->setGeometry(0, 0, 200, 80);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~TextJobTest() override {
        go.release(1000);  // a failed test leaves no worker waiting
        TextJob::workers().waitForDone();
    }

    // Upper case, once the test says go; tells when it has started.
    TextJob::Work gatedWork() {
        return [this](const QString& text) {
            started.release();
            go.acquire();
            return text.toUpper();
        };
    }
    TextJob::Write recordingWrite() {
        return [this](const QString& result) {
            written.append(result);
            box->setPlainText(result);
        };
    }
    QProgressBar* bar() { return window->findChild<QProgressBar*>(); }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPlainTextEdit* box = new QPlainTextEdit(window.get());
    TextJob* job = new TextJob(window.get(), box, {0, 90, 200, 6});
    QSemaphore started;
    QSemaphore go;
    QStringList written;
};

TEST_F(TextJobTest, ShortWorkIsWrittenAtOnceWithoutShowingBusy) {
    job->run(
        QStringLiteral("abc"), true, [](const QString& t) { return t.toUpper(); },
        recordingWrite());
    EXPECT_EQ(written, QStringList{QStringLiteral("ABC")});
    EXPECT_FALSE(job->running());
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(bar()->isVisible());
}

TEST_F(TextJobTest, LongWorkRunsWhileTheWindowAnswersAndShowsItBusy) {
    box->setPlainText(QStringLiteral("abc"));
    const Qt::CursorShape boxCursor = box->viewport()->cursor().shape();
    job->run(QStringLiteral("abc"), false, gatedWork(), recordingWrite());
    ASSERT_TRUE(started.tryAcquire(1, 10'000));  // the work is under way on another thread

    EXPECT_TRUE(job->running());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(box->viewport()->cursor().shape(), Qt::WaitCursor);
    // Meanwhile the event loop runs: timers fire, the window paints, nothing is written yet.
    int ticks = 0;
    QTimer timer;
    timer.callOnTimeout([&] { ++ticks; });
    timer.start(1);
    PaintCounter paints(window.get());
    window->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3 && paints.paints >= 1; }));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(box->toPlainText(), QStringLiteral("abc"));

    go.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !job->running(); }));
    EXPECT_EQ(written, QStringList{QStringLiteral("ABC")});
    EXPECT_EQ(box->toPlainText(), QStringLiteral("ABC"));
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(box->viewport()->cursor().shape(), boxCursor);

    // A second rewrite goes the same way.
    job->run(QStringLiteral("de"), false, gatedWork(), recordingWrite());
    go.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !job->running(); }));
    EXPECT_EQ(written.last(), QStringLiteral("DE"));
}

TEST_F(TextJobTest, ALongRewriteEndsOnceAndLeavesNothingBehind) {
    job->run(QStringLiteral("abc"), false, gatedWork(), recordingWrite());
    go.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !job->running(); }));
    // Whatever the job left queued is delivered now, as the running program would deliver it.
    EXPECT_TRUE(testing::settle());
    EXPECT_EQ(written, QStringList{QStringLiteral("ABC")});
    EXPECT_FALSE(job->running());
    EXPECT_FALSE(box->isReadOnly());

    // The window still answers: the next rewrite, short or long, is written once too.
    job->run(
        QStringLiteral("de"), true, [](const QString& t) { return t.toUpper(); }, recordingWrite());
    job->run(QStringLiteral("fg"), false, gatedWork(), recordingWrite());
    go.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !job->running(); }));
    EXPECT_TRUE(testing::settle());
    EXPECT_EQ(written,
              (QStringList{QStringLiteral("ABC"), QStringLiteral("DE"), QStringLiteral("FG")}));
}

TEST_F(TextJobTest, ActionsHeldDuringALongRewriteRunAfterItsResultInTheirOrder) {
    QStringList seen;  // each action with the box's text when it ran
    const auto action = [&](const char* name) {
        return [&, name] { seen.append(QLatin1String(name) + u':' + box->toPlainText()); };
    };
    box->setPlainText(QStringLiteral("abc"));
    job->whenWritten(action("idle"));  // nothing under way: at once
    EXPECT_EQ(seen, QStringList{QStringLiteral("idle:abc")});

    job->run(box->toPlainText(), false, gatedWork(), recordingWrite());
    job->whenWritten(action("first"));
    // The second action starts a long rewrite of its own, which holds the third in turn.
    job->whenWritten([&] {
        seen.append(QStringLiteral("second:") + box->toPlainText());
        job->run(QStringLiteral("xyz"), false, gatedWork(), recordingWrite());
    });
    job->whenWritten(action("third"));
    EXPECT_EQ(seen.size(), 1);

    go.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }));
    EXPECT_TRUE(job->running());
    EXPECT_EQ(seen.last(), QStringLiteral("second:ABC"));
    go.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 4; }));
    EXPECT_TRUE(testing::settle());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("idle:abc"), QStringLiteral("first:ABC"),
                                 QStringLiteral("second:ABC"), QStringLiteral("third:XYZ")}));
    EXPECT_EQ(written, (QStringList{QStringLiteral("ABC"), QStringLiteral("XYZ")}));
}

TEST_F(TextJobTest, AWindowGoneBeforeItsResultDropsItAndTheHeldActions) {
    job->run(QStringLiteral("abc"), false, gatedWork(), recordingWrite());
    ASSERT_TRUE(started.tryAcquire(1, 10'000));
    bool acted = false;
    job->whenWritten([&] { acted = true; });
    QPointer<TextJob> watched(job);
    window.reset();
    EXPECT_TRUE(watched.isNull());
    go.release();
    TextJob::workers().waitForDone();
    EXPECT_TRUE(testing::settle());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_FALSE(acted);
}

TEST_F(TextJobTest, TheProgramEndingDropsAResultStillToComeAndTheHeldActions) {
    job->run(QStringLiteral("abc"), false, gatedWork(), recordingWrite());
    ASSERT_TRUE(started.tryAcquire(1, 10'000));
    bool acted = false;
    job->whenWritten([&] { acted = true; });
    // The event loop ends as the program's does when its last window closes.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    go.release();
    TextJob::workers().waitForDone();
    EXPECT_TRUE(testing::settle());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_FALSE(acted);
}

}  // namespace
}  // namespace tessly
