// SPDX-License-Identifier: GPL-3.0-or-later
#include "group_names/group_names_window.h"

#include "desktop/byte_limited_line_edit.h"
#include "desktop/one_line_box.h"
#include "text/lines.h"

namespace tessly {
namespace {

// What every group-name box shows until the user changes it.
constexpr char16_t kPlaceholder[] = u"请输入分组名称";

// QQ keeps 16 bytes of a group name.
constexpr std::size_t kGroupNameBytes = 16;

// The link and its underline: white on the black strip at the bottom left.
const QString kLinkStyle = QStringLiteral("color: white; background: black;");

}  // namespace

Form2::Form2(Desktop& desktop)
    : SkinnedWindow(WindowKind::Tool, {520, 373}, QStringLiteral(":/skins/form2.svg"),
                    u"QQ分组图案设计工具"),
      desktop_(desktop) {
    struct GroupNameBox {
        QLineEdit* Form2::*control;
        const char* name;
        int top;
        bool limited;
    };
    // Each box lies on one row of the friend list drawn in the skin.
    static constexpr GroupNameBox kBoxes[] = {
        {&Form2::Text1, "Text1", 117, true}, {&Form2::Text2, "Text2", 139, true},
        {&Form2::Text3, "Text3", 162, true}, {&Form2::Text4, "Text4", 183, false},
        {&Form2::Text5, "Text5", 204, true}, {&Form2::Text6, "Text6", 227, true},
        {&Form2::Text7, "Text7", 249, true}, {&Form2::Text8, "Text8", 271, true},
        {&Form2::Text9, "Text9", 294, true}, {&Form2::Text10, "Text10", 315, true},
    };
    for (const GroupNameBox& row : kBoxes) {
        QLineEdit* box =
            row.limited ? new ByteLimitedLineEdit(kGroupNameBytes, this) : new OneLineBox(this);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(168, row.top, 175, 14);
        box->setFrame(false);
        if (row.limited) {
            // Text4 keeps the text-box colour of the desktop; the others are white whatever it is.
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, Qt::white);
            box->setPalette(palette);
        }
        box->setText(QString::fromStdU16String(kPlaceholder));
        this->*row.control = box;
    }

    static constexpr HotSpot<Form2> kHotSpots[] = {
        {&Form2::Label1, "Label1", {400, 240, 81, 33}, u"清空全部", &Form2::Label1_Click},
        {&Form2::Label2, "Label2", {400, 300, 81, 33}, u"复制全部", &Form2::Label2_Click},
    };
    addHotSpots(kHotSpots);

    Label3 = addTextLabel("Label3", {4, 337, 114, 33}, QStringLiteral("  分组图案大全"));
    connect(Label3, &ClickableLabel::clicked, this, &Form2::Label3_Click);
    // Created after the link, so it lies above the link's lower part and takes the clicks there.
    Label5 = addTextLabel("Label5", {15, 348, 81, 15}, QStringLiteral("____________"));
    // Both captions sit at the top of their labels, so the underscores fall just under the link.
    for (ClickableLabel* label : {Label3, Label5}) {
        label->setStyleSheet(kLinkStyle);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Tab follows the designed order, which is not top to bottom.
    QLineEdit* const tabOrder[] = {Text1, Text8, Text3,  Text5, Text6,
                                   Text2, Text9, Text10, Text7, Text4};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }
    Text1->setFocus();
}

std::array<QLineEdit*, 10> Form2::boxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
}

void Form2::Label1_Click() {
    for (QLineEdit* box : boxes()) {
        box->clear();
    }
}

void Form2::Label2_Click() {
    std::vector<std::u16string> names;
    for (const QLineEdit* box : boxes()) {
        names.push_back(box->text().toStdU16String());
    }
    desktop_.replaceClipboardText(QString::fromStdU16String(joinLines(names)));
}

void Form2::Label3_Click() {
    desktop_.openSitePage("/fenzu/");
}

}  // namespace tessly
