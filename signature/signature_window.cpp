// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_window.h"

#include <limits>

#include "converter/script_mapping.h"
#include "desktop/boxes/line_edit_text.h"
#include "desktop/boxes/one_line_box.h"
#include "desktop/qt_text.h"
#include "desktop/services/site.h"
#include "desktop/window/wait_cursor.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"

namespace tessly {

SignatureWindow::SignatureWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Tool, {372, 316}, QStringLiteral(":/skins/form5.svg"),
                    site::titleWith(u"QQ个性签名美化工具")),
      desktop_(desktop) {
    box_ = addControl<OneLineBox>(kBox, {13, 111, 345, 14});
    box_->setFrame(false);
    box_->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    // No limit: a line edit otherwise stops at 32,767 characters.
    box_->setMaxLength(std::numeric_limits<int>::max());
    box_->setText(QStringLiteral("个性签名"));

    // Both previews start empty; the mirror runs on changes only, not for the text above.
    chatPreview_ = addControl<WrappedLabel>(kChatPreview, {77, 21, 292, 12});
    profilePreview_ = addControl<WrappedLabel>(kProfilePreview, {96, 200, 169, 36});

    // A long conversion's busy bar runs under the input frame.
    conversion_ = new TextJob(this, box_, {9, 130, 353, 5});

    // The box's buttons take their turn after a long conversion; the link acts at once.
    using W = SignatureWindow;
    static constexpr HotSpotRow<W> kBoxButtons[] = {
        {kAddSpaces, {8, 136, 73, 33}, u"加空格", &W::addSpaces},
        {kAddSymbols, {96, 136, 81, 33}, u"加符号", &W::addSymbols},
        {kToTraditional, {192, 136, 81, 33}, u"转繁体", &W::toTraditional},
        {kToMartian, {288, 136, 81, 33}, u"转火星", &W::toMartian},
        {kCopy, {288, 184, 81, 33}, u"复制", &W::copyText},
        {kClear, {288, 232, 81, 33}, u"清空", &W::clearText},
    };
    addHotSpots(kBoxButtons, conversion_);
    static constexpr HotSpotRow<W> kLink[] = {
        {kMore, {96, 288, 281, 33}, u"2011最经典的个性签名，请点击这里", &W::openMore},
    };
    addHotSpots(kLink);

    // Writing the box with the text it already holds is no change: the line edit stays silent, so
    // a copy notice survives a restyling that alters nothing.
    connect(box_, &QLineEdit::textChanged, this, &SignatureWindow::mirror);
    box_->setFocus();
}

void SignatureWindow::mirror() {
    chatPreview_->setText(box_->text());
    profilePreview_->setText(box_->text());
}

void SignatureWindow::restyle(std::u16string (*rule)(std::u16string_view)) {
    const QString text = box_->text();
    WaitCursor wait(this, text.size() > kLongBoxWrite);
    replaceWholeText(box_, qText(rule(u16View(text))));
}

void SignatureWindow::addSpaces() {
    restyle(signature::addSpaces);
}

void SignatureWindow::addSymbols() {
    restyle(signature::addSymbols);
}

void SignatureWindow::toTraditional() {
    conversion_->rewrite(
        box_->text(),
        [](std::u16string_view text) {
            return script::map(text, script::Direction::ToTraditional);
        },
        [box = box_](const QString& result) { replaceWholeText(box, result); });
}

void SignatureWindow::toMartian() {
    restyle(martian::rewrite);
}

void SignatureWindow::copyText() {
    desktop_.replaceClipboardText(box_->text());
    profilePreview_->setText(QStringLiteral("QQ签名已复制、请在QQ中粘贴"));
}

void SignatureWindow::clearText() {
    replaceWholeText(box_, QString());
    // Explicitly, so that a copy notice goes even when the box was empty already.
    chatPreview_->setText(QString());
    profilePreview_->setText(QString());
}

void SignatureWindow::openMore() {
    desktop_.openSitePage("/");
}

}  // namespace tessly
