// SPDX-License-Identifier: GPL-3.0-or-later
#include "couples/couples_window.h"

#include "desktop/fonts.h"
#include "couples/couple_signatures.h"

namespace tessly {

Form7::Form7(Desktop& desktop)
    : SkinnedWindow(WindowKind::Tool, {520, 372}, QStringLiteral(":/skins/form7.svg"),
                    u"QQ情侣个性签名"),
      desktop_(desktop) {
    Text1 = new CrLfTextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(35, 87, 333, 196);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFont(songFont(14));
    // Long lines wrap inside the box; only the vertical bar scrolls.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is the window's only focus stop: Tab leaves the text alone instead of indenting it.
    Text1->setTabChangesFocus(true);
    Text1->setText(QStringView(coupleSignatures()).toString());

    static constexpr HotSpot<Form7> kHotSpots[] = {
        {&Form7::Label2, "Label2", {279, 313, 97, 41}, u"复制全部", &Form7::Label2_Click},
        {&Form7::Label3, "Label3", {403, 311, 112, 45}, u"更多签名", &Form7::Label3_Click},
    };
    addHotSpots(kHotSpots);

    Text1->setFocus();
}

void Form7::Label2_Click() {
    desktop_.replaceClipboardText(Text1->text());
}

void Form7::Label3_Click() {
    desktop_.openSitePage("/qinglv-gexingqianming/");
}

}  // namespace tessly
