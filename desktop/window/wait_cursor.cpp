// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/wait_cursor.h"

namespace tessly {

WaitCursor::WaitCursor(QWidget* window, bool longWork) {
    if (!longWork)
        return;
    saved_.push_back({window, window->testAttribute(Qt::WA_SetCursor), window->cursor()});
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetCursor))
            saved_.push_back({child, true, child->cursor()});
    }
    // The platform is told at once, so the cursor shows even while the window is busy.
    for (const Saved& s : saved_)
        s.widget->setCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    for (const Saved& s : saved_) {
        if (!s.widget)
            continue;
        if (s.hadOwn)
            s.widget->setCursor(s.cursor);
        else
            s.widget->unsetCursor();
    }
}

}  // namespace tessly
