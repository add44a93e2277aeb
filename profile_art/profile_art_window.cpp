// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_art/profile_art_window.h"

#include "profile_art/art_templates.h"
#include "desktop/fonts.h"

namespace tessly {

Form3::Form3(Desktop& desktop)
    : SkinnedWindow(WindowKind::Tool, {520, 372}, QStringLiteral(":/skins/form3.svg"),
                    u"QQ个性资料制作"),
      desktop_(desktop) {
    RichTextBox1 = new CrLfTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(34, 86, 336, 89);
    // 12 px of the Song face: every box-drawing and Chinese character is two ASCII characters wide.
    RichTextBox1->setFont(songFont(12));
    // Art lines are never wrapped, or they would lose their shape; scroll bars appear as needed.
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Rows in tab order, which is the screen order except that the site button comes first.
    static constexpr HotSpot<Form3> kHotSpots[] = {
        {&Form3::Label1, "Label1", {409, 318, 81, 33}, u"资料大全", &Form3::Label1_Click},
        {&Form3::Label2, "Label2", {41, 218, 81, 33}, u"小房子", &Form3::Label2_Click},
        {&Form3::Label4, "Label4", {159, 217, 81, 33}, u"文字框", &Form3::Label4_Click},
        {&Form3::Label3, "Label3", {280, 217, 81, 33}, u"进度条", &Form3::Label3_Click},
        {&Form3::Label5, "Label5", {404, 217, 81, 33}, u"花球字", &Form3::Label5_Click},
        {&Form3::Label6, "Label6", {38, 268, 81, 33}, u"可爱娃娃", &Form3::Label6_Click},
        {&Form3::Label7, "Label7", {160, 267, 81, 33}, u"俩小人", &Form3::Label7_Click},
        {&Form3::Label8, "Label8", {279, 268, 81, 33}, u"真的爱你", &Form3::Label8_Click},
        {&Form3::Label9, "Label9", {404, 267, 81, 33}, u"双线框", &Form3::Label9_Click},
        {&Form3::Label10, "Label10", {37, 317, 81, 33}, u"空心LOVE", &Form3::Label10_Click},
        {&Form3::Label11, "Label11", {160, 317, 81, 33}, u"墙和栅栏", &Form3::Label11_Click},
        {&Form3::Label12, "Label12", {279, 317, 81, 33}, u"复制资料", &Form3::Label12_Click},
    };
    addHotSpots(kHotSpots);

    RichTextBox1->setText(QString::fromStdU16String(std::u16string(art::kLoadText)));
    RichTextBox1->setFocus();
}

void Form3::placeArt(std::size_t screenIndex) {
    RichTextBox1->setText(QString::fromStdU16String(art::placed(art::kTemplates[screenIndex])));
}

void Form3::Label2_Click() {
    placeArt(0);
}
void Form3::Label4_Click() {
    placeArt(1);
}
void Form3::Label3_Click() {
    placeArt(2);
}
void Form3::Label5_Click() {
    placeArt(3);
}
void Form3::Label6_Click() {
    placeArt(4);
}
void Form3::Label7_Click() {
    placeArt(5);
}
void Form3::Label8_Click() {
    placeArt(6);
}
void Form3::Label9_Click() {
    placeArt(7);
}
void Form3::Label10_Click() {
    placeArt(8);
}
void Form3::Label11_Click() {
    placeArt(9);
}

void Form3::Label12_Click() {
    desktop_.replaceClipboardText(RichTextBox1->text());
}

void Form3::Label1_Click() {
    desktop_.openSitePage("/site/zl/");
}

}  // namespace tessly
