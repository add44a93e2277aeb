// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <string_view>
#include <utility>

#include "desktop/window/hot_spot.h"

namespace tessly {

enum class WindowKind {
    Launcher,   // title bar with minimise and close, taskbar button
    Tool,       // title bar with close only, no taskbar button
    Frameless,  // no frame at all, no taskbar button
};

// A fixed-size window whose client area is filled by a picture from skins/, drawn unscaled from
// the top-left corner and cut at the right and bottom. Centred on the screen, with its frame, when
// created.
class SkinnedWindow : public QWidget {
    Q_OBJECT
  public:
    // The sign that a copy happened (see showCopied), by its object name; how long it stays.
    static constexpr char kCopiedSign[] = "copiedSign";
    static constexpr int kCopiedSignMs = 1500;

    // The form's designed name becomes the window's object name.
    SkinnedWindow(const char* formName, WindowKind kind, QSize clientSize, const QString& skin,
                  std::u16string_view title);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // One row of a window's hot-spot table: the designed control name, its rectangle in the client
    // area, the caption drawn under it (its accessible name) and what a click does.
    template <class Window>
    struct HotSpotRow {
        const char* name;
        QRect rect;
        std::u16string_view caption;
        void (Window::*action)();
    };

    // A row of a table whose hot spots all do one thing, told apart by their index in the table.
    struct IndexedHotSpotRow {
        const char* name;
        QRect rect;
        std::u16string_view caption;
    };

    template <class Window, std::size_t N>
    void addHotSpots(const HotSpotRow<Window> (&rows)[N]) {
        auto* self = static_cast<Window*>(this);
        for (const HotSpotRow<Window>& row : rows)
            connect(addHotSpot(row.name, row.rect, row.caption), &HotSpot::clicked, self,
                    row.action);
    }

    // Rows of the buttons that act on a box whose text `job` may be rewriting: a click while that
    // runs is carried out once the result is written, in the order the clicks came (a TextJob's
    // whenWritten), so every click counts as if the rewrite had been instant.
    template <class Window, class Job, std::size_t N>
    void addHotSpots(const HotSpotRow<Window> (&rows)[N], Job* job) {
        auto* self = static_cast<Window*>(this);
        for (const HotSpotRow<Window>& row : rows)
            connect(addHotSpot(row.name, row.rect, row.caption), &HotSpot::clicked, self,
                    [self, job, action = row.action] {
                        job->whenWritten([self, action] { (self->*action)(); });
                    });
    }

    template <class Window, std::size_t N>
    void addHotSpots(const IndexedHotSpotRow (&rows)[N], void (Window::*action)(std::size_t)) {
        auto* self = static_cast<Window*>(this);
        for (std::size_t i = 0; i < N; ++i)
            connect(addHotSpot(rows[i].name, rows[i].rect, rows[i].caption), &HotSpot::clicked,
                    self, [self, action, i] { (self->*action)(i); });
    }

    // A control of the window under its name, at its rectangle in the client area; `args` go to
    // its constructor before the window, its parent.
    template <class Control, class... Args>
    Control* addControl(const char* name, QRect rect, Args&&... args) {
        auto* control = new Control(std::forward<Args>(args)..., this);
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(rect);
        return control;
    }

    // A label that shows text (as plain text) and is clicked on, over a plain part of the skin.
    HotSpot* addTextLabel(const char* name, QRect rect, const QString& text);

    // A short sign by the named hot spot that its copy happened, for buttons that say nothing
    // else: it floats over the window for a moment and goes by itself, taking no clicks.
    void showCopied(const char* hotSpotName);

  private:
    HotSpot* addHotSpot(const char* name, QRect rect, std::u16string_view caption);
    void centreOnScreen();

    WindowKind kind_;
    bool centreWithFrame_ = false;  // until the window manager's frame is known
    QString skin_;
    QPixmap background_;
    QLabel* copiedSign_ = nullptr;
    QTimer* copiedSignExpiry_ = nullptr;
};

// Shows a tool window: visible, normal (not minimised), raised and active.
void showWindow(QWidget* window);

// Hides a window, keeping it loaded. If no other window is visible, nothing could bring it back, so
// the program ends as if the last window had been closed.
void hideWindow(QWidget* window);

}  // namespace tessly
