// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tessly {

// Texts of more code units than this take a box about 100 ms or longer to lay out and show
// (Qt lays out a line as a whole), so a write of one shows the wait cursor.
inline constexpr qsizetype kLongBoxWrite = 64 * 1024;

// While it lives, and if it is told the work is long, the wait cursor shows over a window and
// over every control of it that has a cursor of its own (a text box's I-beam), so a user sees why
// the window does not answer at once. Any control or the window itself may go first.
class WaitCursor {
  public:
    WaitCursor(QWidget* window, bool longWork);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    // Each widget whose cursor was replaced, with the cursor it had (none: it had none of its own).
    struct Saved {
        QPointer<QWidget> widget;
        bool hadOwn;
        QCursor cursor;
    };
    std::vector<Saved> saved_;
};

}  // namespace tessly
