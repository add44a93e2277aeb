// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_window.h"

#include "group_names/group_names_window.h"
#include "profile_art/profile_art_window.h"
#include "symbols/symbols_window.h"
#include "converter/converter_window.h"
#include "desktop/site.h"
#include "couples/couples_window.h"
#include "nickname/nickname_window.h"
#include "signature/signature_window.h"

namespace tessly {

Form1::Form1(Desktop& desktop)
    : SkinnedWindow(WindowKind::Launcher, {520, 372}, QStringLiteral(":/skins/form1.svg"),
                    site::titleWith(u"Tessly")),
      desktop_(desktop) {
    static constexpr HotSpot<Form1> kHotSpots[] = {
        {&Form1::Label1, "Label1", {39, 239, 83, 33}, u"QQ分组设计", &Form1::Label1_Click},
        {&Form1::Label2, "Label2", {161, 240, 81, 33}, u"QQ个性资料", &Form1::Label2_Click},
        {&Form1::Label3, "Label3", {281, 240, 81, 33}, u"QQ网名美化", &Form1::Label3_Click},
        {&Form1::Label4, "Label4", {400, 242, 81, 33}, u"QQ签名美化", &Form1::Label4_Click},
        {&Form1::Label5, "Label5", {40, 299, 81, 33}, u"QQ留言符号", &Form1::Label5_Click},
        {&Form1::Label6, "Label6", {161, 300, 81, 33}, u"QQ情侣签名", &Form1::Label6_Click},
        {&Form1::Label7, "Label7", {282, 299, 81, 33}, u"繁体字转换", &Form1::Label7_Click},
        {&Form1::Label8, "Label8", {399, 299, 81, 33}, u"QQ空间素材", &Form1::Label8_Click},
    };
    addHotSpots(kHotSpots);
}

// Tool windows have no owner, so the launcher disposes of those still loaded (a hidden converter,
// say) when the program ends.
Form1::~Form1() {
    delete form2_.data();
    delete form3_.data();
    delete form4_.data();
    delete form5_.data();
    delete form6_.data();
    delete form7_.data();
    delete form8_.data();
}

template <class Tool>
void Form1::showTool(QPointer<Tool>& tool) {
    if (!tool)
        tool = new Tool(desktop_);
    showWindow(tool);
}

void Form1::Label1_Click() {
    showTool(form2_);
}
void Form1::Label2_Click() {
    showTool(form3_);
}
void Form1::Label3_Click() {
    showTool(form4_);
}
void Form1::Label4_Click() {
    showTool(form5_);
}
void Form1::Label5_Click() {
    showTool(form6_);
}
void Form1::Label6_Click() {
    showTool(form7_);
}
void Form1::Label7_Click() {
    showTool(form8_);
}
void Form1::Label8_Click() {
    desktop_.openSitePage("");
}

}  // namespace tessly
