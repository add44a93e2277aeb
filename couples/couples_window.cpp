// SPDX-License-Identifier: GPL-3.0-or-later
#include "couples/couples_window.h"

#include "couples/couple_signatures.h"
#include "desktop/window/fonts.h"

namespace tessly {

CouplesWindow::CouplesWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Tool, {520, 372}, QStringLiteral(":/skins/form7.svg"),
                    u"QQ情侣个性签名"),
      desktop_(desktop) {
    box_ = addControl<CrLfTextBox>(kBox, {35, 87, 333, 196});
    box_->setFrameShape(QFrame::NoFrame);
    box_->setFont(songFont(14));
    // Long lines wrap inside the box; only the vertical bar scrolls.
    box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is the window's only focus stop: Tab leaves the text alone instead of indenting it.
    box_->setTabChangesFocus(true);
    box_->setText(QStringView(couples::signatures()).toString());

    using W = CouplesWindow;
    static constexpr HotSpotRow<W> kHotSpots[] = {
        {kCopyAll, {279, 313, 97, 41}, u"复制全部", &W::copyAll},
        {kMore, {403, 311, 112, 45}, u"更多签名", &W::openMore},
    };
    addHotSpots(kHotSpots);

    box_->setFocus();
}

void CouplesWindow::copyAll() {
    desktop_.replaceClipboardText(box_->text());
    showCopied(kCopyAll);
}

void CouplesWindow::openMore() {
    desktop_.openSitePage("/qinglv-gexingqianming/");
}

}  // namespace tessly
