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
    // An insertion over the whole selection is one step of its history, as typing over it is.
    box->selectAll();
    box->insert(text);
}

}  // namespace tessly
