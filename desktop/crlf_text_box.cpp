// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/crlf_text_box.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <algorithm>

namespace tessly {

CrLfTextBox::CrLfTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString CrLfTextBox::text() const {
    // toPlainText() would turn no-break spaces into spaces; the raw text keeps them.
    const QString raw = document()->toRawText();
    const qsizetype breaks = raw.count(QChar::ParagraphSeparator);
    if (breaks == 0)
        return raw;
    // In one pass: QString::replace grows the string once per thousand breaks and moves its tail
    // each time, which takes seconds on a box of 100 MB.
    QString text(raw.size() + breaks, Qt::Uninitialized);
    QChar* out = text.data();
    const QStringView rest(raw);
    for (qsizetype from = 0; from < rest.size();) {
        qsizetype to = rest.indexOf(QChar::ParagraphSeparator, from);
        if (to < 0)
            to = rest.size();
        out = std::copy(rest.begin() + from, rest.begin() + to, out);
        if (to < rest.size()) {
            *out++ = QLatin1Char('\r');
            *out++ = QLatin1Char('\n');
        }
        from = to + 1;
    }
    return text;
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
