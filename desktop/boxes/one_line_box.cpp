// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/one_line_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

#include "desktop/boxes/line_edit_text.h"
#include "desktop/boxes/pasted_text.h"
#include "desktop/boxes/redo_key.h"

namespace tessly {
namespace {

// Ctrl+Shift+Insert reads the selection only where the platform has one; every other Paste key
// (Ctrl+V, Shift+Insert, or that chord without a selection) reads the clipboard.
QClipboard::Mode pasteMode(const QKeyEvent* event) {
    // Ctrl+Shift+Insert pastes the X11 primary selection, as in QLineEdit.
    const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                           event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

// An entry of the context menu as QLineEdit writes it: its translated label, the shortcut beside
// it where the platform shows those, the theme's icon.
QAction* addEntry(QMenu* menu, const char* label, QKeySequence::StandardKey key, const char* icon,
                  bool enabled) {
    // The label is translated in QLineEdit's context, so QLineEdit's existing translations of its
    // menu apply here.
    QString text = QLineEdit::tr(label);
    if (key != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    QAction* action = menu->addAction(text);
    // The icon name also becomes the action's object name, so an entry can be found by it.
    action->setObjectName(QString::fromLatin1(icon));
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
    if (!themed.isNull())
        action->setIcon(themed);
    action->setEnabled(enabled);
    return action;
}

}  // namespace

OneLineBox::OneLineBox(QWidget* parent) : QLineEdit(parent) {}

// The base admits all of it; ByteLimitedLineEdit overrides this to cut to its byte limit.
QString OneLineBox::admitted(const QString& text) const {
    return text;
}

// An empty text returns before anything is touched, so the selection survives. Ending the step
// before the insert keeps the paste from merging into earlier typing, and ending it after keeps
// later typing out of the paste's step.
void OneLineBox::paste(const QString& text) {
    if (isReadOnly() || text.isEmpty())
        return;
    endUndoStep(this);
    insert(admitted(text));
    endUndoStep(this);
}

// No value means the owner missed the deadline and the notice shows; an empty text reaches paste,
// which leaves the box alone.
void OneLineBox::pasteFrom(QClipboard::Mode mode) {
    const std::optional<QString> text = clipboardText(mode);
    if (text)
        paste(*text);
    else
        sayClipboardDidNotAnswer(this);
}

void OneLineBox::keyPressEvent(QKeyEvent* event) {
    // Accepted even when read-only, so the key does not travel on to a parent.
    if (isRedoKey(event)) {
        if (!isReadOnly())
            redo();
        event->accept();
        return;
    }
    // Paste keys are taken away from QLineEdit so the read goes through clipboardText's deadline;
    // accepting the key in read-only boxes too stops it from propagating.
    if (event == QKeySequence::Paste) {
        if (!isReadOnly())
            pasteFrom(pasteMode(event));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void OneLineBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only where a primary selection exists; elsewhere the release goes to QLineEdit as usual.
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // The X11 primary-selection paste, where the pointer is.
        if (!isReadOnly()) {
            // The cursor is moved to the pointer first, so the pasted text lands where the user
            // clicked.
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            pasteFrom(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void OneLineBox::dropEvent(QDropEvent* event) {
    // A drag from inside the box is a move, which QLineEdit does itself.
    if (event->source() == this || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop that timed out is reported and ignored; one that brings empty text is ignored
    // silently. Either way the box is unchanged.
    const std::optional<QString> text = droppedText(*event);
    if (!text)
        sayClipboardDidNotAnswer(this);
    if (!text || text->isEmpty()) {
        event->ignore();
        return;
    }
    // The selection is dropped and the cursor placed at the pointer, so the drop inserts there
    // instead of replacing the selection; admitted still cuts it.
    setFocus();
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(admitted(*text));
    event->acceptProposedAction();
}

void OneLineBox::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit's own menu, built here because QLineEdit reads the whole clipboard to enable
    // "Paste" (three waits on an owner that never answers, before the menu even shows).
    auto* menu = new QMenu(this);
    // popup does not block and every right click builds a new menu, so each menu deletes itself
    // once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    // In any echo mode other than Normal, Cut and Copy stay disabled even with a selection, while
    // Delete below still follows hasSelectedText.
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    if (editable) {
        connect(addEntry(menu, "&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable()),
                &QAction::triggered, this, &QLineEdit::undo);
        connect(addEntry(menu, "&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable()),
                &QAction::triggered, this, &QLineEdit::redo);
        menu->addSeparator();
        connect(addEntry(menu, "Cu&t", QKeySequence::Cut, "edit-cut", selected),
                &QAction::triggered, this, &QLineEdit::cut);
    }
    connect(addEntry(menu, "&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered,
            this, &QLineEdit::copy);
    if (editable) {
        // Paste is always enabled without asking the clipboard; the read happens, with its
        // deadline, only when the entry is chosen.
        connect(addEntry(menu, "&Paste", QKeySequence::Paste, "edit-paste", true),
                &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        connect(
            addEntry(menu, "Delete", QKeySequence::UnknownKey, "edit-delete", hasSelectedText()),
            &QAction::triggered, this, [this] {
                // Ending the step after del makes the deletion one undo step of its own.
                del();
                endUndoStep(this);
            });
    }
    menu->addSeparator();
    // Enabled only when there is text and not all of it is already selected.
    connect(addEntry(menu, "Select All", QKeySequence::SelectAll, "edit-select-all",
                     !text().isEmpty() && selectedText() != text()),
            &QAction::triggered, this, &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

}  // namespace tessly
