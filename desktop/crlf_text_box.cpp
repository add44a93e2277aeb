// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/crlf_text_box.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace tessly {

CrLfTextBox::CrLfTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString CrLfTextBox::text() const {
    // toPlainText() would turn no-break spaces into spaces; the raw text keeps them.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return raw;
}

// Qt starts a new block at CR LF, at a lone CR or LF and at U+2029, so every line break reads back
// as CR LF; every other character is kept as it is.
void CrLfTextBox::setText(const QString& text) {
    setPlainText(text);
}

void CrLfTextBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::ShiftModifier && !isReadOnly()) {
        textCursor().insertBlock();
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace tessly
