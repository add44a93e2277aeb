// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tessly {

// Asks the window manager to leave this window out of the taskbar and the pager. Call it before
// the window is mapped. Only X11 needs it (Qt sets no such hint there); elsewhere it does nothing.
void hideFromTaskbar(QWidget* window);

// Asks the window manager not to offer resizing a window of fixed size. Qt's Motif hints allow
// resizing (function and border) to every framed window, and window managers that go by them
// offer it even when the size hints fix the size. Call it after the window's flags are set,
// before it is mapped. Only X11 needs it; elsewhere, and for a window without those hints, it
// does nothing.
void forbidResizing(QWidget* window);

}  // namespace tessly
