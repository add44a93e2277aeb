// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>
#include <QTest>

#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly::testing {

// Records what handlers hand to the desktop instead of touching the real one.
class FakeDesktop final : public DesktopServices {
  public:
    void replaceClipboardText(const QString& text) override { clipboard.append(text); }
    void openUrl(const QUrl& url) override { opened.append(url.toString()); }

    // What the clipboard holds now (nothing was put there yet: the empty text).
    QString clipboardText() const { return clipboard.isEmpty() ? QString() : clipboard.last(); }

    QStringList clipboard;  // every text put on the clipboard, oldest first
    QStringList opened;     // every address opened, oldest first
};

// A left click where a user would click: at a point of the window's client area, delivered to
// whichever control lies there (so the controls' geometry is tested too).
void clickAt(QWidget* window, QPoint point);

// Types text key by key, as a keyboard would (QTest's key helpers accept ASCII only).
void typeText(QWidget* widget, const QString& text);

// Right-clicks `target` (a box, or a multi-line box's viewport) and chooses the entry of its
// context menu that reads `entry` ("Undo", "Delete") with the keyboard. False if no menu opened, if
// it has no such entry, or if it stays open.
bool chooseFromContextMenu(QWidget* target, const char* entry);

// The control of that name, or a test failure.
template <class Control>
Control* control(QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return found;
}

// The centre of a control: where a user clicks it.
QPoint centreOf(QWidget* window, const char* name);

// Of the window's named controls, `focusable` is the only one that takes the focus.
void expectOnlyFocusStop(const QWidget* window, const QWidget* focusable);

// One window of type Window, shown and active, on a FakeDesktop; its controls by their designed
// names (Window::kCopy and the like).
template <class Window>
class WindowTest : public ::testing::Test {
  public:
    WindowTest() : window(desktop) {
        showWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Control = QWidget>
    Control* get(const char* name) {
        return control<Control>(&window, name);
    }
    void click(const char* name) { clickAt(&window, centreOf(&window, name)); }

    FakeDesktop desktop;
    Window window;
};

// Keeps every thread of the long rewrites' pool (TextJob::workers()) busy until released, so a
// rewrite handed to it waits too: a test sees a long job under way however fast it would run.
// Released when it goes.
class WorkerHold {
  public:
    WorkerHold();
    ~WorkerHold() { release(); }
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;
    void release();

  private:
    std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
    int held_;
};

// A box as a user edits it: `keys` takes the key presses, `menu` opens the context menu (a text
// box's viewport, a line edit itself), `text` reads the whole text.
struct EditedBox {
    QWidget* keys;
    QWidget* menu;
    std::function<QString()> text;
};

// Types `before` over the box's whole text, has `write` replace it whole, and types `typed` at
// its end; then, by each way a user walks the undo steps (Ctrl+Z with Ctrl+Shift+Z, Ctrl+Z with
// Ctrl+Y, the context menu's Undo and Redo), expects the typing and the write to be a step each.
void expectTypingAfterAWriteIsAStep(const EditedBox& box, const QString& before,
                                    const std::function<void()>& write, const QString& typed);

// Runs the event loop; true if it ends by itself, as the program does, within 5 s.
bool eventLoopEnds();

// Lets the event loop deliver whatever is still queued (posted events, deferred deletes, and what
// their delivery queues in turn) until a pass finds nothing, as the running program would after a
// test's last check; false if that takes more than 5 s. Timers are not waited for.
bool settle();

}  // namespace tessly::testing

// Failure messages show texts as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
