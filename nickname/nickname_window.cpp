// SPDX-License-Identifier: GPL-3.0-or-later
#include "nickname/nickname_window.h"

#include "desktop/fonts.h"
#include "text/lines.h"
#include "nickname/nickname_styles.h"

namespace tessly {

Form4::Form4(Desktop& desktop)
    : SkinnedWindow(WindowKind::Tool, {482, 337}, QStringLiteral(":/skins/form4.svg"),
                    u"QQ网名美化工具"),
      desktop_(desktop) {
    Text1 = new ByteLimitedLineEdit(13, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(289, 82, 185, 18);
    Text1->setFrame(false);
    Text1->setFont(songFont(14));
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(232, 246, 254); }"));
    Text1->setText(QStringLiteral("我的网名"));

    Label1 = addTextLabel("Label1", {91, 5, 184, 13}, QString());
    Label1->setStyleSheet(QStringLiteral("color: rgb(21, 111, 233);"));

    static constexpr HotSpot<Form4> kHotSpots[] = {
        {&Form4::Label2, "Label2", {24, 182, 90, 41}, u"开始生成", &Form4::Label2_Click},
        {&Form4::Label4, "Label4", {143, 185, 81, 33}, u"复制当前", &Form4::Label4_Click},
        {&Form4::Label3, "Label3", {258, 184, 84, 36}, u"复制全部", &Form4::Label3_Click},
        {&Form4::Label5, "Label5", {375, 185, 81, 33}, u"更多网名", &Form4::Label5_Click},
    };
    addHotSpots(kHotSpots);

    struct StyleLabel {
        ClickableLabel* Form4::*control;
        const char* name;
        QRect rect;
        void (Form4::*handler)();
    };
    static constexpr StyleLabel kStyleLabels[] = {
        {&Form4::Label11, "Label11", {40, 248, 212, 13}, &Form4::Label11_Click},
        {&Form4::Label12, "Label12", {40, 280, 212, 13}, &Form4::Label12_Click},
        {&Form4::Label13, "Label13", {40, 312, 212, 13}, &Form4::Label13_Click},
        {&Form4::Label14, "Label14", {256, 248, 212, 13}, &Form4::Label14_Click},
        {&Form4::Label15, "Label15", {256, 280, 212, 13}, &Form4::Label15_Click},
        {&Form4::Label16, "Label16", {256, 312, 212, 13}, &Form4::Label16_Click},
    };
    int number = 1;
    for (const StyleLabel& row : kStyleLabels) {
        ClickableLabel* label =
            addTextLabel(row.name, row.rect, QStringLiteral("网名样式%1").arg(number++));
        this->*row.control = label;
        connect(label, &ClickableLabel::clicked, this, row.handler);
    }

    Text1->setFocus();
}

void Form4::Label2_Click() {
    ClickableLabel* const styleLabels[] = {Label11, Label12, Label13, Label14, Label15, Label16};
    for (std::size_t i = 0; i < nickname::kStyles.size(); ++i) {
        // Read afresh for each style, as the box is the only state.
        const std::u16string styled =
            nickname::apply(nickname::kStyles[i], Text1->text().toStdU16String());
        styleLabels[i]->setText(QString::fromStdU16String(styled));
    }
}

void Form4::preview(const ClickableLabel* style) {
    Label1->setText(style->text());
}

void Form4::Label11_Click() {
    preview(Label11);
}
void Form4::Label12_Click() {
    preview(Label12);
}
void Form4::Label13_Click() {
    preview(Label13);
}
void Form4::Label14_Click() {
    preview(Label14);
}
void Form4::Label15_Click() {
    preview(Label15);
}
void Form4::Label16_Click() {
    preview(Label16);
}

void Form4::Label4_Click() {
    desktop_.replaceClipboardText(Label1->text());
}

void Form4::Label3_Click() {
    std::vector<std::u16string> captions;
    for (const ClickableLabel* label : {Label11, Label12, Label13, Label14, Label15, Label16}) {
        captions.push_back(label->text().toStdU16String());
    }
    desktop_.replaceClipboardText(QString::fromStdU16String(joinLines(captions)));
}

void Form4::Label5_Click() {
    desktop_.openSitePage("/");
}

}  // namespace tessly
