// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_window.h"

#include <limits>

#include "converter/script_mapping.h"
#include "desktop/one_line_box.h"
#include "desktop/site.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"

namespace tessly {
namespace {

std::u16string toTraditional(std::u16string_view text) {
    return mapScript(text, ScriptDirection::ToTraditional);
}

}  // namespace

Form5::Form5(Desktop& desktop)
    : SkinnedWindow(WindowKind::Tool, {372, 316}, QStringLiteral(":/skins/form5.svg"),
                    site::titleWith(u"QQ个性签名美化工具")),
      desktop_(desktop) {
    Text1 = addControl<OneLineBox>("Text1", {13, 111, 345, 14});
    Text1->setFrame(false);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    // No limit: a line edit otherwise stops at 32,767 characters.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->setText(QStringLiteral("个性签名"));

    // Both previews start empty; the mirror runs on changes only, not for the text above.
    Label1 = addControl<WrappedLabel>("Label1", {77, 21, 292, 12});
    Label2 = addControl<WrappedLabel>("Label2", {96, 200, 169, 36});

    // Named out of screen order: Label3, Label4, Label6, Label5 from left to right.
    static constexpr HotSpot<Form5> kHotSpots[] = {
        {&Form5::Label3, "Label3", {8, 136, 73, 33}, u"加空格", &Form5::Label3_Click},
        {&Form5::Label4, "Label4", {96, 136, 81, 33}, u"加符号", &Form5::Label4_Click},
        {&Form5::Label6, "Label6", {192, 136, 81, 33}, u"转繁体", &Form5::Label6_Click},
        {&Form5::Label5, "Label5", {288, 136, 81, 33}, u"转火星", &Form5::Label5_Click},
        {&Form5::Label7, "Label7", {288, 184, 81, 33}, u"复制", &Form5::Label7_Click},
        {&Form5::Label8, "Label8", {288, 232, 81, 33}, u"清空", &Form5::Label8_Click},
        {&Form5::Label9,
         "Label9",
         {96, 288, 281, 33},
         u"2011最经典的个性签名，请点击这里",
         &Form5::Label9_Click},
    };
    addHotSpots(kHotSpots);

    // Writing the box with the text it already holds is no change: the line edit stays silent, so
    // a copy notice survives a restyling that alters nothing.
    connect(Text1, &QLineEdit::textChanged, this, &Form5::Text1_Change);
    Text1->setFocus();
}

void Form5::Text1_Change() {
    Label1->setText(Text1->text());
    Label2->setText(Text1->text());
}

void Form5::restyle(std::u16string (*rule)(std::u16string_view)) {
    Text1->setText(QString::fromStdU16String(rule(Text1->text().toStdU16String())));
}

void Form5::Label3_Click() {
    restyle(signature::addSpaces);
}

void Form5::Label4_Click() {
    restyle(signature::addSymbols);
}

void Form5::Label6_Click() {
    restyle(toTraditional);
}

void Form5::Label5_Click() {
    restyle(ToMartianScript);
}

void Form5::Label7_Click() {
    desktop_.replaceClipboardText(Text1->text());
    Label2->setText(QStringLiteral("QQ签名已复制、请在QQ中粘贴"));
}

void Form5::Label8_Click() {
    Text1->setText(QString());
    // Explicitly, so that a copy notice goes even when the box was empty already.
    Label1->setText(QString());
    Label2->setText(QString());
}

void Form5::Label9_Click() {
    desktop_.openSitePage("/");
}

}  // namespace tessly
