// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/line_edit_text.h"

#include <QLineEdit>

namespace tessly {

void replaceWholeText(QLineEdit* box, const QString& text) {
    if (text == box->text())
        return;
    // One step back is kept, the text before this write. The line edit keeps a step per character,
    // so the older steps go first: setText with the text it holds changes nothing else.
    box->setText(box->text());
    if (text.isEmpty()) {
        // Clearing is one step, and ends it.
        box->clear();
        return;
    }
    // An insertion over the whole selection is one step of its history, as typing over it is.
    box->selectAll();
    box->insert(text);
    endUndoStep(box);
}

void endUndoStep(QLineEdit* box) {
    // QLineEdit offers no call for it, but any move of the cursor ends the step; a selection about
    // to be replaced ends it by itself, and an empty box has no step under way.
    if (box->hasSelectedText() || box->text().isEmpty())
        return;
    const int at = box->cursorPosition();
    box->setCursorPosition(at > 0 ? at - 1 : at + 1);
    box->setCursorPosition(at);
}

}  // namespace tessly
