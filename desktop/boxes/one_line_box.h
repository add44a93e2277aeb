// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace tessly {

// The windows' one-line text box. Every paste route (Ctrl+V and Shift+Insert, the context menu,
// the middle click, a drop from elsewhere) reads its text by one deadline (see clipboardText),
// where QLineEdit asks three times and, from an owner that never answers, takes the empty text
// that comes back as a paste that deletes the selection. A paste that brings no text leaves the
// box as it was; one that did not complete says so under the box.
class OneLineBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit OneLineBox(QWidget* parent);

  protected:
    // What of a pasted, dropped or composed text goes in place of the selection: all of it here.
    virtual QString admitted(const QString& text) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Pastes as QLineEdit does: one step of undo, in place of the selection.
    void paste(const QString& text);
    // Pastes what the clipboard or the primary selection holds, or says it did not answer.
    void pasteFrom(QClipboard::Mode mode);
};

}  // namespace tessly
