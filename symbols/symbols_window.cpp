// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/symbols_window.h"

#include "desktop/qt_text.h"
#include "desktop/window/fonts.h"
#include "symbols/symbol_codes.h"

namespace tessly {

// Sets up the 544 x 376 skinned tool window, then the 38 symbol hot spots, the two button hot
// spots and the read-only code box, which ends holding the instruction text and the keyboard
// focus.
SymbolsWindow::SymbolsWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Tool, {544, 376}, QStringLiteral(":/skins/form6.svg"),
                    u"QQ留言代码符号提取器"),
      desktop_(desktop) {
    // The captions name the drawn symbols.
    static constexpr IndexedHotSpotRow kSymbolSpots[] = {
        {kSymbols[0], {13, 61, 35, 33}, u"雪花"},
        {kSymbols[1], {62, 59, 35, 33}, u"六角星"},
        {kSymbols[2], {114, 58, 35, 33}, u"白旗"},
        {kSymbols[3], {160, 58, 35, 33}, u"胜利手势"},
        {kSymbols[4], {207, 59, 35, 33}, u"笑脸"},
        {kSymbols[5], {260, 60, 35, 33}, u"平脸"},
        {kSymbols[6], {311, 57, 35, 33}, u"哭脸"},
        {kSymbols[7], {356, 61, 35, 33}, u"蜡烛"},
        {kSymbols[8], {400, 60, 35, 33}, u"星月"},
        {kSymbols[9], {450, 59, 35, 33}, u"十字架"},
        {kSymbols[10], {496, 59, 35, 33}, u"骷髅"},
        {kSymbols[11], {13, 131, 35, 33}, u"双鱼座"},
        {kSymbols[12], {66, 127, 35, 33}, u"天秤座"},
        {kSymbols[13], {121, 129, 35, 33}, u"射手座"},
        {kSymbols[14], {180, 129, 35, 33}, u"水瓶座"},
        {kSymbols[15], {240, 129, 35, 33}, u"et连字"},
        {kSymbols[16], {297, 129, 35, 33}, u"名胜标志"},
        {kSymbols[17], {351, 128, 35, 33}, u"四格菱形"},
        {kSymbols[18], {401, 130, 35, 33}, u"文档"},
        {kSymbols[19], {454, 131, 35, 33}, u"多页文档"},
        {kSymbols[20], {502, 126, 35, 33}, u"双引号"},
        {kSymbols[21], {19, 197, 35, 33}, u"铅笔"},
        {kSymbols[22], {74, 201, 35, 33}, u"写字的手"},
        {kSymbols[23], {136, 200, 35, 33}, u"白羊座"},
        {kSymbols[24], {200, 194, 35, 33}, u"信封"},
        {kSymbols[25], {266, 198, 35, 33}, u"电话"},
        {kSymbols[26], {325, 199, 35, 33}, u"快进"},
        {kSymbols[27], {383, 197, 35, 33}, u"后退"},
        {kSymbols[28], {441, 202, 35, 33}, u"双窗口"},
        {kSymbols[29], {501, 200, 35, 33}, u"对勾"},
        {kSymbols[30], {16, 270, 35, 33}, u"古典建筑"},
        {kSymbols[31], {87, 270, 35, 33}, u"房子和小路"},
        {kSymbols[32], {154, 270, 35, 33}, u"棕榈岛"},
        {kSymbols[33], {220, 266, 35, 33}, u"两个方块"},
        {kSymbols[34], {288, 269, 35, 33}, u"平行四边形"},
        {kSymbols[35], {355, 268, 35, 33}, u"心形"},
        {kSymbols[36], {423, 272, 35, 33}, u"村庄"},
        {kSymbols[37], {489, 270, 35, 33}, u"冷杉和小路"},
    };
    // In these rows kSymbols is the class's table of hot-spot object names. This check ties the
    // count of rows to the count of entries in symbols::kSymbols, so every row has a symbol to
    // show.
    static_assert(std::size(kSymbolSpots) == symbols::kSymbols.size());
    using W = SymbolsWindow;
    // A row's position is the index showCode receives; the tests click every spot and expect code
    // i for spot i. So row order must follow symbols::kSymbols.
    addHotSpots(kSymbolSpots, &W::showCode);
    // Unlike the symbol rows, each button row names its own handler, which takes no index.
    static constexpr HotSpotRow<W> kButtons[] = {
        {kCopy, {375, 331, 35, 33}, u"复制", &W::copyCode},
        {kEditMessage, {470, 328, 35, 33}, u"编辑留言", &W::openEditor},
    };
    addHotSpots(kButtons);

    // The rectangle is checked by the window test; Text1 is the name the tests use to find the
    // box.
    box_ = addControl<QLineEdit>(kBox, {72, 335, 258, 21});
    box_->setFrame(false);
    box_->setFont(verdanaFont());
    box_->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: rgb(0, 0, 255); }"));
    // Codes are only picked, never typed; the box can still be selected and copied from.
    box_->setReadOnly(true);
    box_->setText(qText(symbols::kInitialText));
    // Focus is given last, so the box is the window's focus widget when it opens.
    box_->setFocus();
}

// symbol is a position in the hot-spot table, from 0 to 37, and is not range-checked here. The new
// code replaces whatever the box held, whether the instruction, a confirmation or an earlier code.
// For example, index 35 shows the Webdings 'Y' code.
void SymbolsWindow::showCode(std::size_t symbol) {
    box_->setText(qText(symbols::code(symbols::kSymbols[symbol])));
}

// The box is read before it is overwritten. This means any text is copied: the instruction before
// the first pick, or the confirmation after an earlier copy.
void SymbolsWindow::copyCode() {
    desktop_.replaceClipboardText(box_->text());
    box_->setText(qText(symbols::kCopiedText));
}

// Only the path is passed on, and the desktop services turn it into the site's full address. The
// code box is left as it was.
void SymbolsWindow::openEditor() {
    desktop_.openSitePage("/site/ly/ubb.htm");
}

}  // namespace tessly
