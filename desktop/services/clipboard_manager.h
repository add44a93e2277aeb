// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessly {

// Run as the program ends, after its event loop: if it owns the clipboard and a clipboard manager
// runs, asks the manager to save the clipboard (SAVE_TARGETS to CLIPBOARD_MANAGER, the
// freedesktop.org hand-over) and serves it while the manager takes it: 0.25 s for the manager to
// start, then as long as it goes on taking data (parts of an incremental transfer), for 5 s at
// most in all, so that a manager that stalls cannot keep the program; then gives up the clipboard
// and the primary selection. Qt's own hand-over, in its clean-up, then has nothing to do: it waits
// 5 s for the manager's answer, and some managers that hold CLIPBOARD_MANAGER never give one
// (xfce4-clipman 1.6 keeps copies by watching the clipboard instead), which would keep the program
// 5 s longer.
void handClipboardToManager();

}  // namespace tessly
