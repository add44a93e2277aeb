// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_art/profile_art_window.h"

#include "desktop/qt_text.h"
#include "desktop/window/fonts.h"
#include "profile_art/art_templates.h"

namespace tessly {

ProfileArtWindow::ProfileArtWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Tool, {520, 372}, QStringLiteral(":/skins/form3.svg"),
                    u"QQ个性资料制作"),
      desktop_(desktop) {
    box_ = addControl<CrLfTextBox>(kBox, {34, 86, 336, 89});
    // 12 px of the Song face: every box-drawing and Chinese character is two ASCII characters wide.
    box_->setFont(songFont(12));
    // Art lines are never wrapped, or they would lose their shape; scroll bars appear as needed.
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);

    using W = ProfileArtWindow;
    static constexpr HotSpotRow<W> kButtons[] = {
        {kGallery, {409, 318, 81, 33}, u"资料大全", &W::openGallery},
    };
    addHotSpots(kButtons);
    // Each art button's drawn caption is its template's.
    static constexpr QRect kArtRects[] = {
        {41, 218, 81, 33}, {159, 217, 81, 33}, {280, 217, 81, 33}, {404, 217, 81, 33},
        {38, 268, 81, 33}, {160, 267, 81, 33}, {279, 268, 81, 33}, {404, 267, 81, 33},
        {37, 317, 81, 33}, {160, 317, 81, 33}};
    IndexedHotSpotRow artButtons[std::size(kArtRects)];
    for (std::size_t i = 0; i < std::size(kArtRects); ++i)
        artButtons[i] = {kArt[i], kArtRects[i], art::kTemplates[i].caption};
    addHotSpots(artButtons, &W::placeArt);
    static constexpr HotSpotRow<W> kCopyButton[] = {
        {kCopy, {279, 317, 81, 33}, u"复制资料", &W::copyText},
    };
    addHotSpots(kCopyButton);

    box_->setText(qText(art::kLoadText));
    box_->setFocus();
}

void ProfileArtWindow::placeArt(std::size_t screenIndex) {
    // A step that Undo takes back: a template clicked by mistake must not cost the user's own art.
    box_->replaceText(qText(art::placed(art::kTemplates[screenIndex])));
}

void ProfileArtWindow::copyText() {
    desktop_.replaceClipboardText(box_->text());
    showCopied(kCopy);
}

void ProfileArtWindow::openGallery() {
    desktop_.openSitePage("/site/zl/");
}

}  // namespace tessly
