// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gui_test_support.h"

#include <gtest/gtest.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>

#include "desktop/boxes/text_job.h"
#include "desktop/window/fonts.h"

namespace tessly::testing {

// The point is in the window's coordinates; childAt finds the deepest child widget under it, and
// the click falls back to the window itself when no child lies there.
void clickAt(QWidget* window, QPoint point) {
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    // QTest::mouseClick takes a position local to the widget it clicks, so the window point is
    // mapped into the target's coordinates.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, point));
}

// Each character goes out as a press and a release whose event text is that character and whose
// key is Key_unknown, so non-ASCII text reaches the widget. The loop steps by QChar, so a
// surrogate pair is sent as two code units. sendEvent delivers at once, so the text is in place
// when this returns.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

bool chooseFromContextMenu(QWidget* target, const char* entry) {
    // The point (10, 5) lies near the target's top-left corner, inside any box of ordinary size.
    const QPoint at(10, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightClick);
    // The menu is looked up as the application's active popup once the event has been handled;
    // with no popup open, there is nothing to choose from.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // An entry reads as its text without the mnemonic mark and the shortcut ("&Undo\tCtrl+Z").
    const auto actions = menu->actions();
    // The text is cut at the first tab, and every '&' is then removed, so "&Undo\tCtrl+Z" becomes
    // "Undo".
    const auto found = std::find_if(actions.begin(), actions.end(), [entry](QAction* a) {
        return a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) ==
               QLatin1String(entry);
    });
    if (found == actions.end()) {
        // The menu is closed so that a missing entry leaves no popup open for the test's next
        // steps.
        menu->close();
        return false;
    }
    QAction* action = *found;
    // The entry is highlighted and then chosen with Return, as a keyboard user would choose it.
    // Choosing it closes the menu, so success means no popup is left.
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
    return QApplication::activePopupWidget() == nullptr;
}

// A control's geometry is relative to its parent. The centre is in the window's coordinates, which
// clickAt expects, only when the window is that parent.
QPoint centreOf(QWidget* window, const char* name) {
    return control<QWidget>(window, name)->geometry().center();
}

// Only the window's direct children that have an object name are checked. Each one must take the
// focus exactly when it is `focusable`.
void expectOnlyFocusStop(const QWidget* window, const QWidget* focusable) {
    int named = 0;
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty())
            continue;
        ++named;
        EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, control == focusable)
            << control->objectName().toStdString();
    }
    // Requiring at least two named controls keeps the check from passing on a window with nothing
    // to compare.
    EXPECT_GT(named, 1);
}

// One blocking task is queued for each thread the pool may run. The semaphore starts with no
// permits, so every task waits in acquire. Each task holds its own copy of the shared pointer, so
// the semaphore lives as long as any task still waits on it.
WorkerHold::WorkerHold() : held_(TextJob::workers().maxThreadCount()) {
    // Queued in order: whatever comes after these starts only once they end.
    for (int i = 0; i < held_; ++i)
        TextJob::workers().start([gate = gate_] { gate->acquire(); });
}

// One permit is released for each held task; a pool of 4 gets release(4). Setting held_ to zero
// makes the destructor's call release nothing after an explicit release.
void WorkerHold::release() {
    gate_->release(held_);
    held_ = 0;
}

// After 5000 ms the watchdog stops the loop with code 1 and records the timeout. The result is
// true only for exit code 0 without the watchdog firing.
bool eventLoopEnds() {
    QTimer watchdog;
    bool timedOut = false;
    watchdog.callOnTimeout([&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(5000);
    return QApplication::exec() == 0 && !timedOut;
}

void expectTypingAfterAWriteIsAStep(const EditedBox& box, const QString& before,
                                    const std::function<void()>& write, const QString& typed) {
    using Walk = std::function<void()>;
    // Each route step is a key click on box.keys or a context-menu choice on box.menu, built into
    // a Walk so that all three routes run through the same loop.
    const auto keys = [&box](Qt::Key key, Qt::KeyboardModifiers modifiers) -> Walk {
        return [&box, key, modifiers] { QTest::keyClick(box.keys, key, modifiers); };
    };
    const auto menu = [&box](const char* entry) -> Walk {
        return [&box, entry] { EXPECT_TRUE(chooseFromContextMenu(box.menu, entry)); };
    };
    struct Route {
        const char* name;
        Walk undo;
        Walk redo;
    };
    const Route routes[] = {
        {"Ctrl+Z, Ctrl+Shift+Z", keys(Qt::Key_Z, Qt::ControlModifier),
         keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)},
        {"Ctrl+Z, Ctrl+Y", keys(Qt::Key_Z, Qt::ControlModifier),
         keys(Qt::Key_Y, Qt::ControlModifier)},
        {"the context menu", menu("Undo"), menu("Redo")},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // Ctrl+A selects the whole text, so typing `before` replaces whatever earlier routes left
        // behind.
        QTest::keyClick(box.keys, Qt::Key_A, Qt::ControlModifier);
        typeText(box.keys, before);
        write();
        const QString written = box.text();
        // Ctrl+End puts the caret at the end, so `typed` is appended after the written text.
        QTest::keyClick(box.keys, Qt::Key_End, Qt::ControlModifier);
        typeText(box.keys, typed);
        // An ASSERT here ends the whole function, skipping the remaining routes, rather than
        // walking undo steps from the wrong text.
        ASSERT_EQ(box.text(), written + typed);
        // With before "ab", a write giving "XY" and typed "c", the walk reads "XYc", then "XY",
        // then "ab", then "XY", then "XYc".
        route.undo();
        EXPECT_EQ(box.text(), written);
        route.undo();
        EXPECT_EQ(box.text(), before);
        route.redo();
        EXPECT_EQ(box.text(), written);
        route.redo();
        EXPECT_EQ(box.text(), written + typed);
    }
}

// Each pass first runs the deferred deletes, then handles everything else that is queued. Settling
// is reached when processEvents reports that a pass handled nothing.
bool settle() {
    QElapsedTimer clock;
    clock.start();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    do {
        // Deferred deletes wait for a return to the event loop, which a test never makes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Timers are left out: a box's caret blinks for ever, and its repaint of a line of
        // megabytes may take longer than the blink.
        if (!dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers))
            return true;
    } while (clock.elapsed() < 5000);
    // The queue still had work after 5000 ms.
    return false;
}

}  // namespace tessly::testing

// Window tests run headless with the program's fonts.
int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is constructed. A platform set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The fonts are installed once the application exists and before any test runs.
    tessly::installFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
