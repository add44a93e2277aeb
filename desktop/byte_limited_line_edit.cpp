// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/byte_limited_line_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include "text/code_page_936.h"

namespace tessly {
namespace {

// The last guard for every route into the box (typing, setText, routes not cut beforehand):
// a text over the limit is refused whole.
class ByteLimitValidator final : public QValidator {
  public:
    // The limit is kept per validator, fixed at construction; the box owns it through the parent.
    ByteLimitValidator(std::size_t maxBytes, QObject* parent)
        : QValidator(parent), maxBytes_(maxBytes) {}

    State validate(QString& input, int&) const override {
        // The whole candidate text is measured and never Intermediate is returned, so an edit that
        // would pass the limit is refused outright rather than held for correction.
        return cp936::byteLength(input.toStdU16String()) <= maxBytes_ ? Acceptable : Invalid;
    }

  private:
    std::size_t maxBytes_;
};

}  // namespace

ByteLimitedLineEdit::ByteLimitedLineEdit(std::size_t maxBytes, QWidget* parent)
    : QLineEdit(parent), maxBytes_(maxBytes) {
    setValidator(new ByteLimitValidator(maxBytes, this));
}

// insert() replaces the selection, so the room is counted against the text without it. With a
// limit of 10, 8 bytes held and 2 of them selected, used is 6 and room 4. A text already over the
// limit leaves room 0 rather than wrapping the unsigned subtraction.
QString ByteLimitedLineEdit::fitting(const QString& text) const {
    QString kept = this->text();
    if (hasSelectedText())
        kept.remove(selectionStart(), selectedText().size());
    const std::size_t used = cp936::byteLength(kept.toStdU16String());
    const std::size_t room = used < maxBytes_ ? maxBytes_ - used : 0;
    const std::u16string incoming = text.toStdU16String();
    return text.left(static_cast<qsizetype>(cp936::prefixWithinBytes(incoming, room)));
}

void ByteLimitedLineEdit::pasteFitting(const QString& text) {
    // A read-only box takes no paste.
    if (!isReadOnly())
        insert(fitting(text));
}

void ByteLimitedLineEdit::keyPressEvent(QKeyEvent* event) {
    // Caught before QLineEdit sees it, which would paste uncut; accepting keeps the key from
    // reaching the parent.
    if (event == QKeySequence::Paste) {
        pasteFitting(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ByteLimitedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // The X11 primary-selection paste.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFitting(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ByteLimitedLineEdit::dropEvent(QDropEvent* event) {
    // A drag from inside the box is a move, which QLineEdit does itself.
    if (event->source() != this && event->mimeData()->hasText() && !isReadOnly()) {
        setFocus();
        // Deselecting before fitting() makes the room count the whole current text, since the drop
        // inserts without replacing anything.
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        insert(fitting(event->mimeData()->text()));
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

void ByteLimitedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        // The preedit, its attributes and the replacement range are kept; only the committed text
        // is cut.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitting(event->commitString()), event->replacementStart(),
                            event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void ByteLimitedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The popup does not block, so the menu frees itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard entry pastes without cutting; route it through the limit.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // Dropping QLineEdit's own connection keeps the uncut paste from also running.
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] {
                pasteFitting(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            });
        }
    }
    menu->popup(event->globalPos());
}

}  // namespace tessly
