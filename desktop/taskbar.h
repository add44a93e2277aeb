// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tessly {

// Asks the window manager to leave this window out of the taskbar and the pager. Call it before
// the window is mapped. Only X11 needs it (Qt sets no such hint there); elsewhere it does nothing.
void hideFromTaskbar(QWidget* window);

}  // namespace tessly
