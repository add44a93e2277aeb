// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QString;

namespace tessly {

// Replaces a line edit's whole text as one step that Undo (Ctrl+Z, the context menu) takes back,
// where QLineEdit::setText would leave nothing to undo; the history before it goes, and typing
// after it is a step of its own. Writing the text it holds already changes nothing: no change
// signal, no undo step.
void replaceWholeText(QLineEdit* box, const QString& text);

// Ends the line edit's undo step under way, so that what comes next is a step of its own.
void endUndoStep(QLineEdit* box);

}  // namespace tessly
