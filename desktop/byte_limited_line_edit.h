// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <cstddef>

namespace tessly {

// A one-line box that holds at most maxBytes bytes of code page 936 text. A typed character that
// would pass the limit is refused; pasted, dropped or composed text is cut to what still fits,
// never inside a character. Undo keeps working because nothing is rewritten after insertion.
class ByteLimitedLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    ByteLimitedLineEdit(std::size_t maxBytes, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The part of `text` that fits in place of the current selection.
    QString fitting(const QString& text) const;
    void pasteFitting(const QString& text);

    std::size_t maxBytes_;
};

}  // namespace tessly
