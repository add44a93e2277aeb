// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/redo_key.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tessly {

bool isRedoKey(const QKeyEvent* event) {
    // Keypad and group-switch bits are ignored, so Ctrl+Y from another layout group still counts;
    // any other modifier must match exactly.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace tessly
