// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "desktop/boxes/one_line_box.h"

namespace tessly {

// A one-line box that holds at most maxBytes bytes of code page 936 text. A typed character that
// would pass the limit is refused; pasted, dropped or composed text is cut to what still fits,
// never inside a character. Undo keeps working because nothing is rewritten after insertion.
class ByteLimitedLineEdit : public OneLineBox {
    Q_OBJECT
  public:
    ByteLimitedLineEdit(std::size_t maxBytes, QWidget* parent);

  protected:
    // The part of `text` that fits in place of the current selection.
    QString admitted(const QString& text) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    std::size_t maxBytes_;
};

}  // namespace tessly
