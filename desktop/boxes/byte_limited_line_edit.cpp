// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/byte_limited_line_edit.h"

#include <QInputMethodEvent>
#include <QValidator>

#include "desktop/qt_text.h"
#include "text/code_page_936.h"

namespace tessly {
namespace {

// The last guard for every route into the box (typing, setText, routes not cut beforehand):
// a text over the limit is refused whole.
class ByteLimitValidator final : public QValidator {
  public:
    ByteLimitValidator(std::size_t maxBytes, QObject* parent)
        : QValidator(parent), maxBytes_(maxBytes) {}

    // Measures the whole candidate text in code page 936 bytes and answers only Acceptable or
    // Invalid, never Intermediate, so an edit that would pass maxBytes_ is dropped entirely rather
    // than kept for later fixing; the cursor position is not used.
    State validate(QString& input, int&) const override {
        return cp936::byteLength(u16View(input)) <= maxBytes_ ? Acceptable : Invalid;
    }

  private:
    std::size_t maxBytes_;
};

}  // namespace

ByteLimitedLineEdit::ByteLimitedLineEdit(std::size_t maxBytes, QWidget* parent)
    : OneLineBox(parent), maxBytes_(maxBytes) {
    // The validator is parented to the box, so it goes with it, and it catches every route that
    // admitted does not cut first, such as a single typed character or setText.
    setValidator(new ByteLimitValidator(maxBytes, this));
}

// The room is the limit minus the bytes of the text that stays once the selection is removed. For
// example, with "我的网名" (8 bytes), a limit of 13 and no selection, the room is 5, and "一二三四" is cut
// by prefixWithinBytes to "一二" (4 bytes).
QString ByteLimitedLineEdit::admitted(const QString& text) const {
    QString kept = this->text();
    if (hasSelectedText())
        kept.remove(selectionStart(), selectedText().size());
    const std::size_t used = cp936::byteLength(u16View(kept));
    // This is clamped at zero so the unsigned subtraction cannot wrap when the kept text already
    // fills the limit.
    const std::size_t room = used < maxBytes_ ? maxBytes_ - used : 0;
    return text.left(static_cast<qsizetype>(cp936::prefixWithinBytes(u16View(text), room)));
}

void ByteLimitedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only a commit adds text to the box, so it alone is cut; a preedit passes through unchanged.
    if (!event->commitString().isEmpty()) {
        // A rebuilt event carries the same preedit, attributes and replacement range, with the
        // commit swapped for the part that fits.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(admitted(event->commitString()), event->replacementStart(),
                            event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

}  // namespace tessly
