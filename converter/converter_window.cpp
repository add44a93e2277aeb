// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/converter_window.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "desktop/services/site.h"
#include "desktop/window/fonts.h"

namespace tessly {
namespace {

// The drawn title strip, by which the user drags the frameless window.
constexpr int kTitleStripHeight = 44;

}  // namespace

ConverterWindow::ConverterWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Frameless, {642, 450}, QStringLiteral(":/skins/form8.svg"),
                    site::titleWith(u"繁体字转换器")),
      desktop_(desktop) {
    box_ = addControl<CrLfTextBox>(kBox, {28, 67, 589, 315});
    box_->setFrameShape(QFrame::NoFrame);
    box_->setFont(verdanaFont());
    box_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A long conversion's busy bar runs along the bottom of the text area.
    conversion_ = new TextJob(this, box_, {28, 376, 589, 6});

    // The box's buttons take their turn after a long conversion; the window's own act at once.
    // The × hot spot reaches past the right edge; the window clips it to its inside part.
    using W = ConverterWindow;
    static constexpr HotSpotRow<W> kBoxButtons[] = {
        {kToSimplified, {25, 399, 81, 33}, u"转简体", &W::toSimplified},
        {kToTraditional, {130, 399, 81, 33}, u"转繁体", &W::toTraditional},
        {kCopy, {236, 399, 81, 33}, u"复制", &W::copyText},
        {kClear, {341, 400, 81, 33}, u"清空", &W::clearText},
    };
    addHotSpots(kBoxButtons, conversion_);
    static constexpr HotSpotRow<W> kWindowButtons[] = {
        {kSite, {490, 397, 149, 47}, u"ZIzododa", &W::openSite},
        {kMinimise, {571, 1, 32, 23}, u"\u2212", &W::minimise},
        {kHide, {614, 3, 81, 33}, u"\u00D7", &W::hideConverter},
    };
    addHotSpots(kWindowButtons);

    box_->installEventFilter(this);
    load();
    box_->setFocus();
}

void ConverterWindow::load() {
    box_->setText(QStringLiteral("请输入需要转换的文字"));
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        if (event->type() == QEvent::FocusIn) {
            // Whatever gains the focus is wholly selected, so typing replaces it; but not when the
            // focus comes back from the box's own context menu, whose Cut, Delete or Paste then
            // acts on the selection that the user made.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                box_->selectAll();
        } else if (event->type() == QEvent::KeyPress) {
            // Character code 1 (Ctrl+A) selects all; every typed character then goes on to the
            // box untouched.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (typed.contains(QChar(1)))
                box_->selectAll();
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void ConverterWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    hideConverter();
}

void ConverterWindow::mousePressEvent(QMouseEvent* event) {
    // Presses on the hot spots and the box go to them; this is the bare skin.
    if (event->button() == Qt::LeftButton && event->position().y() < kTitleStripHeight &&
        windowHandle()) {
        windowHandle()->startSystemMove();
    }
    SkinnedWindow::mousePressEvent(event);
}

void ConverterWindow::convert(script::Direction direction) {
    conversion_->rewrite(
        box_->text(),
        [direction](std::u16string_view text) { return script::map(text, direction); },
        [box = box_](const QString& result) { box->replaceText(result); });
}

void ConverterWindow::toSimplified() {
    convert(script::Direction::ToSimplified);
}

void ConverterWindow::toTraditional() {
    convert(script::Direction::ToTraditional);
}

void ConverterWindow::copyText() {
    desktop_.replaceClipboardText(box_->text());
    showCopied(kCopy);
}

void ConverterWindow::clearText() {
    box_->replaceText(QString());
}

void ConverterWindow::openSite() {
    desktop_.openSitePage("");
}

void ConverterWindow::hideConverter() {
    hideWindow(this);
}

void ConverterWindow::minimise() {
    showMinimized();
}

}  // namespace tessly
