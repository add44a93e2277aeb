// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/symbols_window.h"

#include "symbols/symbol_codes.h"
#include "desktop/fonts.h"

namespace tessly {

Form6::Form6(Desktop& desktop)
    : SkinnedWindow(WindowKind::Tool, {544, 376}, QStringLiteral(":/skins/form6.svg"),
                    u"QQ留言代码符号提取器"),
      desktop_(desktop) {
    // Rows in tab order: the symbols left to right and row by row, then the two buttons. The
    // captions name the drawn symbols.
    static constexpr HotSpot<Form6> kHotSpots[] = {
        {&Form6::Label1, "Label1", {13, 61, 35, 33}, u"雪花", &Form6::Label1_Click},
        {&Form6::Label2, "Label2", {62, 59, 35, 33}, u"六角星", &Form6::Label2_Click},
        {&Form6::Label3, "Label3", {114, 58, 35, 33}, u"白旗", &Form6::Label3_Click},
        {&Form6::Label4, "Label4", {160, 58, 35, 33}, u"胜利手势", &Form6::Label4_Click},
        {&Form6::Label5, "Label5", {207, 59, 35, 33}, u"笑脸", &Form6::Label5_Click},
        {&Form6::Label6, "Label6", {260, 60, 35, 33}, u"平脸", &Form6::Label6_Click},
        {&Form6::Label7, "Label7", {311, 57, 35, 33}, u"哭脸", &Form6::Label7_Click},
        {&Form6::Label8, "Label8", {356, 61, 35, 33}, u"蜡烛", &Form6::Label8_Click},
        {&Form6::Label9, "Label9", {400, 60, 35, 33}, u"星月", &Form6::Label9_Click},
        {&Form6::Label10, "Label10", {450, 59, 35, 33}, u"十字架", &Form6::Label10_Click},
        {&Form6::Label11, "Label11", {496, 59, 35, 33}, u"骷髅", &Form6::Label11_Click},
        {&Form6::Label12, "Label12", {13, 131, 35, 33}, u"双鱼座", &Form6::Label12_Click},
        {&Form6::Label13, "Label13", {66, 127, 35, 33}, u"天秤座", &Form6::Label13_Click},
        {&Form6::Label14, "Label14", {121, 129, 35, 33}, u"射手座", &Form6::Label14_Click},
        {&Form6::Label15, "Label15", {180, 129, 35, 33}, u"水瓶座", &Form6::Label15_Click},
        {&Form6::Label16, "Label16", {240, 129, 35, 33}, u"et连字", &Form6::Label16_Click},
        {&Form6::Label17, "Label17", {297, 129, 35, 33}, u"名胜标志", &Form6::Label17_Click},
        {&Form6::Label18, "Label18", {351, 128, 35, 33}, u"四格菱形", &Form6::Label18_Click},
        {&Form6::Label19, "Label19", {401, 130, 35, 33}, u"文档", &Form6::Label19_Click},
        {&Form6::Label20, "Label20", {454, 131, 35, 33}, u"多页文档", &Form6::Label20_Click},
        {&Form6::Label21, "Label21", {502, 126, 35, 33}, u"双引号", &Form6::Label21_Click},
        {&Form6::Label22, "Label22", {19, 197, 35, 33}, u"铅笔", &Form6::Label22_Click},
        {&Form6::Label23, "Label23", {74, 201, 35, 33}, u"写字的手", &Form6::Label23_Click},
        {&Form6::Label24, "Label24", {136, 200, 35, 33}, u"白羊座", &Form6::Label24_Click},
        {&Form6::Label25, "Label25", {200, 194, 35, 33}, u"信封", &Form6::Label25_Click},
        {&Form6::Label26, "Label26", {266, 198, 35, 33}, u"电话", &Form6::Label26_Click},
        {&Form6::Label27, "Label27", {325, 199, 35, 33}, u"快进", &Form6::Label27_Click},
        {&Form6::Label28, "Label28", {383, 197, 35, 33}, u"后退", &Form6::Label28_Click},
        {&Form6::Label29, "Label29", {441, 202, 35, 33}, u"双窗口", &Form6::Label29_Click},
        {&Form6::Label30, "Label30", {501, 200, 35, 33}, u"对勾", &Form6::Label30_Click},
        {&Form6::Label31, "Label31", {16, 270, 35, 33}, u"古典建筑", &Form6::Label31_Click},
        {&Form6::Label32, "Label32", {87, 270, 35, 33}, u"房子和小路", &Form6::Label32_Click},
        {&Form6::Label33, "Label33", {154, 270, 35, 33}, u"棕榈岛", &Form6::Label33_Click},
        {&Form6::Label34, "Label34", {220, 266, 35, 33}, u"两个方块", &Form6::Label34_Click},
        {&Form6::Label35, "Label35", {288, 269, 35, 33}, u"平行四边形", &Form6::Label35_Click},
        {&Form6::Label36, "Label36", {355, 268, 35, 33}, u"心形", &Form6::Label36_Click},
        {&Form6::Label37, "Label37", {423, 272, 35, 33}, u"村庄", &Form6::Label37_Click},
        {&Form6::Label38, "Label38", {489, 270, 35, 33}, u"冷杉和小路", &Form6::Label38_Click},
        {&Form6::Label39, "Label39", {375, 331, 35, 33}, u"复制", &Form6::Label39_Click},
        {&Form6::Label40, "Label40", {470, 328, 35, 33}, u"编辑留言", &Form6::Label40_Click},
    };
    addHotSpots(kHotSpots);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(72, 335, 258, 21);
    Text1->setFrame(false);
    Text1->setFont(verdanaFont());
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: rgb(0, 0, 255); }"));
    // Codes are only picked, never typed; the box can still be selected and copied from.
    Text1->setReadOnly(true);
    Text1->setText(QString::fromStdU16String(std::u16string(symbols::kInitialText)));
    Text1->setFocus();
}

void Form6::showCode(std::size_t number) {
    Text1->setText(QString::fromStdU16String(symbols::code(symbols::kSymbols[number - 1])));
}

void Form6::Label1_Click() {
    showCode(1);
}
void Form6::Label2_Click() {
    showCode(2);
}
void Form6::Label3_Click() {
    showCode(3);
}
void Form6::Label4_Click() {
    showCode(4);
}
void Form6::Label5_Click() {
    showCode(5);
}
void Form6::Label6_Click() {
    showCode(6);
}
void Form6::Label7_Click() {
    showCode(7);
}
void Form6::Label8_Click() {
    showCode(8);
}
void Form6::Label9_Click() {
    showCode(9);
}
void Form6::Label10_Click() {
    showCode(10);
}
void Form6::Label11_Click() {
    showCode(11);
}
void Form6::Label12_Click() {
    showCode(12);
}
void Form6::Label13_Click() {
    showCode(13);
}
void Form6::Label14_Click() {
    showCode(14);
}
void Form6::Label15_Click() {
    showCode(15);
}
void Form6::Label16_Click() {
    showCode(16);
}
void Form6::Label17_Click() {
    showCode(17);
}
void Form6::Label18_Click() {
    showCode(18);
}
void Form6::Label19_Click() {
    showCode(19);
}
void Form6::Label20_Click() {
    showCode(20);
}
void Form6::Label21_Click() {
    showCode(21);
}
void Form6::Label22_Click() {
    showCode(22);
}
void Form6::Label23_Click() {
    showCode(23);
}
void Form6::Label24_Click() {
    showCode(24);
}
void Form6::Label25_Click() {
    showCode(25);
}
void Form6::Label26_Click() {
    showCode(26);
}
void Form6::Label27_Click() {
    showCode(27);
}
void Form6::Label28_Click() {
    showCode(28);
}
void Form6::Label29_Click() {
    showCode(29);
}
void Form6::Label30_Click() {
    showCode(30);
}
void Form6::Label31_Click() {
    showCode(31);
}
void Form6::Label32_Click() {
    showCode(32);
}
void Form6::Label33_Click() {
    showCode(33);
}
void Form6::Label34_Click() {
    showCode(34);
}
void Form6::Label35_Click() {
    showCode(35);
}
void Form6::Label36_Click() {
    showCode(36);
}
void Form6::Label37_Click() {
    showCode(37);
}
void Form6::Label38_Click() {
    showCode(38);
}

void Form6::Label39_Click() {
    desktop_.replaceClipboardText(Text1->text());
    Text1->setText(QString::fromStdU16String(std::u16string(symbols::kCopiedText)));
}

void Form6::Label40_Click() {
    desktop_.openSitePage("/site/ly/ubb.htm");
}

}  // namespace tessly
