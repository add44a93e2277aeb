// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace tessly {

// A multi-line box whose text, as the windows read and write it, has CR LF between lines, exactly
// as it was set or typed. Qt keeps lines as blocks; the conversion happens here, once, at the edge:
// any line break (CR LF, a lone CR or LF, U+2029) reads back as CR LF, and every other character is
// left alone (no-break spaces, U+2028, NUL, surrogates) but the noncharacters U+FDD0 and U+FDD1:
// Qt's documents keep those two for their frame marks and break the line at them, so they read
// back as CR LF too, as the box shows them.
class CrLfTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit CrLfTextBox(QWidget* parent);

    QString text() const;
    // Sets the text as the box's designed contents, with no undo history.
    void setText(const QString& text);
    // Replaces the whole text as one step that Undo (Ctrl+Z, the context menu) takes back; the
    // history before it goes, and typing after it is a step of its own. Writing the text the box
    // holds already changes nothing.
    void replaceText(const QString& text);

  protected:
    // Shift+Enter is a line break like Enter (Qt would insert U+2028, which QQ shows as no break).
    // Ctrl+Shift+Z and Ctrl+Y both redo.
    void keyPressEvent(QKeyEvent* event) override;

    // Every paste and drop (keys, context menu, middle click, drop) reads its text here, by one
    // deadline (see clipboardText). Qt's own reading asks up to five times and, when an owner
    // never answered, reads the first of no formats: a crash that took the box's text along. A
    // paste that brings no text leaves the box, selection included, as it was; one that did not
    // complete says so under the box.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // Notes the drop under way, so that its text is read from the program it comes from.
    void dropEvent(QDropEvent* event) override;

  private:
    QDropEvent* drop_ = nullptr;
};

}  // namespace tessly
