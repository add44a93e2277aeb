// SPDX-License-Identifier: GPL-3.0-or-later
#include "nickname/nickname_window.h"

#include "desktop/qt_text.h"
#include "desktop/window/fonts.h"
#include "nickname/nickname_styles.h"
#include "text/lines.h"

namespace tessly {

NicknameWindow::NicknameWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Tool, {482, 337}, QStringLiteral(":/skins/form4.svg"),
                    u"QQ网名美化工具"),
      desktop_(desktop) {
    // The box keeps at most 13 bytes; its starting text is what a first generation styles.
    box_ = addControl<ByteLimitedLineEdit>(kBox, {289, 82, 185, 18}, 13);
    box_->setFrame(false);
    box_->setFont(songFont(14));
    box_->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(232, 246, 254); }"));
    box_->setText(QStringLiteral("我的网名"));

    // Starts empty and changes only when a style label is clicked; generating leaves it alone.
    preview_ = addTextLabel(kPreview, {91, 5, 184, 13}, QString());
    preview_->setStyleSheet(QStringLiteral("color: rgb(21, 111, 233);"));

    using W = NicknameWindow;
    // Each row ties an object name, a rectangle and a caption to the slot that a click on that
    // label calls.
    static constexpr HotSpotRow<W> kHotSpots[] = {
        {kGenerate, {24, 182, 90, 41}, u"开始生成", &W::generate},
        {kCopyOne, {143, 185, 81, 33}, u"复制当前", &W::copyPreview},
        {kCopyAll, {258, 184, 84, 36}, u"复制全部", &W::copyAll},
        {kMore, {375, 185, 81, 33}, u"更多网名", &W::openMore},
    };
    addHotSpots(kHotSpots);

    // Two columns of three, each label showing "网名样式<n>" until the first generation.
    static constexpr QPoint kStyleCorners[] = {{40, 248},  {40, 280},  {40, 312},
                                               {256, 248}, {256, 280}, {256, 312}};
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        styles_[i] = addTextLabel(kStyles[i], {kStyleCorners[i], QSize(212, 13)},
                                  QStringLiteral("网名样式%1").arg(i + 1));
        // The lambda captures i by value, so each label previews its own style.
        connect(styles_[i], &HotSpot::clicked, this, [this, i] { preview(i); });
    }

    box_->setFocus();
}

// Styles run in kStyles order, so styles_[i] always shows style i of the current box text.
void NicknameWindow::generate() {
    for (std::size_t i = 0; i < nickname::kStyles.size(); ++i) {
        // Read afresh for each style, as the box is the only state.
        const std::u16string styled = nickname::apply(nickname::kStyles[i], u16View(box_->text()));
        styles_[i]->setText(qText(styled));
    }
}

void NicknameWindow::preview(std::size_t style) {
    // Copies the label's current caption, so the preview keeps it when a later generation rewrites
    // the label; before any generation this is the placeholder caption.
    preview_->setText(styles_[style]->text());
}

void NicknameWindow::copyPreview() {
    // Copies whatever the preview shows, even an empty string.
    desktop_.replaceClipboardText(preview_->text());
    showCopied(kCopyOne);
}

void NicknameWindow::copyAll() {
    std::vector<std::u16string> captions;
    for (const HotSpot* label : styles_)
        captions.push_back(label->text().toStdU16String());
    // Joins the six captions as shown, placeholders included if nothing was generated yet.
    desktop_.replaceClipboardText(qText(lines::join(captions)));
    showCopied(kCopyAll);
}

void NicknameWindow::openMore() {
    desktop_.openSitePage("/");
}

}  // namespace tessly
