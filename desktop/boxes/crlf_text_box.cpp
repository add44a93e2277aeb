// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/crlf_text_box.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "desktop/boxes/pasted_text.h"
#include "desktop/boxes/redo_key.h"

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

void CrLfTextBox::replaceText(const QString& text) {
    const QString before = this->text();
    if (text == before)
        return;
    // One step back is kept, the text before this write. Setting that text afresh drops the older
    // steps and every text that the document kept for them, so a box of megabytes holds two texts
    // at most, however often it is written.
    setPlainText(before);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    // Qt merges a typed character into the step before it while the document counts as modified
    // since its last clean point; making the write that point gives the typing a step of its own.
    document()->setModified(false);
}

void CrLfTextBox::keyPressEvent(QKeyEvent* event) {
    if (isRedoKey(event)) {
        if (!isReadOnly())
            redo();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::ShiftModifier && !isReadOnly()) {
        textCursor().insertBlock();
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool CrLfTextBox::canInsertFromMimeData(const QMimeData* source) const {
    if (isClipboardData(source))
        return true;
    return source && source->hasText();
}

void CrLfTextBox::dropEvent(QDropEvent* event) {
    drop_ = event;
    QPlainTextEdit::dropEvent(event);
    drop_ = nullptr;
}

void CrLfTextBox::insertFromMimeData(const QMimeData* source) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    std::optional<QString> text;
    if (drop_ && source == drop_->mimeData())
        text = droppedText(*drop_);
    else if (source && source == clipboard->mimeData(QClipboard::Clipboard))
        text = clipboardText(QClipboard::Clipboard);
    else if (source && clipboard->supportsSelection() &&
             source == clipboard->mimeData(QClipboard::Selection))
        text = clipboardText(QClipboard::Selection);
    else
        text = pastedText(source);
    if (!text) {
        sayClipboardDidNotAnswer(this);
        return;
    }
    if (text->isEmpty())
        return;
    // Inserted as Qt inserts plain text, from data that answers at once.
    QMimeData plain;
    plain.setText(*text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace tessly
