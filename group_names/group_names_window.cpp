// SPDX-License-Identifier: GPL-3.0-or-later
#include "group_names/group_names_window.h"

#include "desktop/boxes/byte_limited_line_edit.h"
#include "desktop/boxes/one_line_box.h"
#include "desktop/qt_text.h"
#include "text/lines.h"

namespace tessly {
namespace {

// What every group-name box shows until the user changes it.
constexpr char16_t kPlaceholder[] = u"请输入分组名称";

// QQ keeps 16 bytes of a group name.
constexpr std::size_t kGroupNameBytes = 16;

// Each box lies on one row of the friend list drawn in the skin.
constexpr int kBoxTops[] = {117, 139, 162, 183, 204, 227, 249, 271, 294, 315};
constexpr std::size_t kUnlimitedBox = 3;  // Text4

// Tab follows the designed order, which is not top to bottom: boxes by index.
constexpr std::size_t kTabOrder[] = {0, 7, 2, 4, 5, 1, 8, 9, 6, 3};

// The link and its underline: white on the black strip at the bottom left.
const QString kLinkStyle = QStringLiteral("color: white; background: black;");

}  // namespace

GroupNamesWindow::GroupNamesWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Tool, {520, 373}, QStringLiteral(":/skins/form2.svg"),
                    u"QQ分组图案设计工具"),
      desktop_(desktop) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool limited = i != kUnlimitedBox;
        const QRect rect(168, kBoxTops[i], 175, 14);
        QLineEdit* box = limited ? addControl<ByteLimitedLineEdit>(kBoxes[i], rect, kGroupNameBytes)
                                 : addControl<OneLineBox>(kBoxes[i], rect);
        box->setFrame(false);
        if (limited) {
            // Text4 keeps the text-box colour of the desktop; the others are white whatever it is.
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, Qt::white);
            box->setPalette(palette);
        }
        box->setText(qText(kPlaceholder));
        boxes_[i] = box;
    }

    using W = GroupNamesWindow;
    static constexpr HotSpotRow<W> kHotSpots[] = {
        {kClearAll, {400, 240, 81, 33}, u"清空全部", &W::clearAll},
        {kCopyAll, {400, 300, 81, 33}, u"复制全部", &W::copyAll},
    };
    addHotSpots(kHotSpots);

    HotSpot* link = addTextLabel(kGallery, {4, 337, 114, 33}, QStringLiteral("  分组图案大全"));
    connect(link, &HotSpot::clicked, this, &W::openGallery);
    // Created after the link, so it lies above the link's lower part and takes the clicks there.
    HotSpot* underline =
        addTextLabel(kUnderline, {15, 348, 81, 15}, QStringLiteral("____________"));
    // Both captions sit at the top of their labels, so the underscores fall just under the link.
    for (HotSpot* label : {link, underline}) {
        label->setStyleSheet(kLinkStyle);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    for (std::size_t i = 0; i + 1 < std::size(kTabOrder); ++i)
        setTabOrder(boxes_[kTabOrder[i]], boxes_[kTabOrder[i + 1]]);
    boxes_[0]->setFocus();
}

void GroupNamesWindow::clearAll() {
    for (QLineEdit* box : boxes_)
        box->clear();
}

void GroupNamesWindow::copyAll() {
    std::vector<std::u16string> names;
    for (const QLineEdit* box : boxes_)
        names.push_back(box->text().toStdU16String());
    desktop_.replaceClipboardText(qText(lines::join(names)));
    showCopied(kCopyAll);
}

void GroupNamesWindow::openGallery() {
    desktop_.openSitePage("/fenzu/");
}

}  // namespace tessly
