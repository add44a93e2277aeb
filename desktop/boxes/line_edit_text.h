// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QString;

namespace tessly {

// Replaces a line edit's whole text as one step that Undo (Ctrl+Z, the context menu) takes back,
// where QLineEdit::setText would leave nothing to undo; the history before it goes. Writing the
// text it holds already changes nothing: no change signal, no undo step.
void replaceWholeText(QLineEdit* box, const QString& text);

}  // namespace tessly
