// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

namespace tessly {

// Whether a key press asks a box to redo: Ctrl+Shift+Z and Ctrl+Y alike, whichever of them the
// platform's key scheme names, as users of either scheme expect both to work.
bool isRedoKey(const QKeyEvent* event);

}  // namespace tessly
