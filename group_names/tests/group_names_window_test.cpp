// SPDX-License-Identifier: GPL-3.0-or-later
#include "group_names/group_names_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::typeText;

// The text every box holds when the window opens; each copy case resets the boxes to it before
// making its own edits.
const QString kPlaceholder = QStringLiteral("请输入分组名称");

using W = GroupNamesWindow;

class GroupNamesWindowTest : public testing::WindowTest<GroupNamesWindow> {
  public:
    // Box Text<number>, numbered as designed: top to bottom.
    QLineEdit* box(int number) { return get<QLineEdit>(W::kBoxes[number - 1]); }
    void clearAll() { click(W::kClearAll); }
    // Clicks the copy label and returns what the fake desktop's clipboard now holds, which is the
    // exact text copyAll joined.
    QString copyAll() {
        click(W::kCopyAll);
        return desktop.clipboardText();
    }
};

// Box n must sit at x 168 with the nth row top (Text4 at y 183, Text10 at y 315) and measure 175
// by 14, frameless and showing the placeholder.
TEST_F(GroupNamesWindowTest, OpensWithTenPlaceholdersOnTheFriendListRows) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ分组图案设计工具"));
    EXPECT_EQ(window.size(), QSize(520, 373));
    const int tops[] = {117, 139, 162, 183, 204, 227, 249, 271, 294, 315};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(box(n)->geometry(), QRect(168, tops[n - 1], 175, 14));
        EXPECT_EQ(box(n)->text(), kPlaceholder);
        EXPECT_FALSE(box(n)->hasFrame());
    }
    // Text1 has focus because the constructor focuses boxes_[0] last, after the tab order is set.
    EXPECT_EQ(window.focusWidget(), box(1));
    EXPECT_EQ(get<QLabel>(W::kGallery)->text(), QStringLiteral("  分组图案大全"));
    // Twelve underscores, positioned so they fall just under the link's caption.
    EXPECT_EQ(get<QLabel>(W::kUnderline)->text(), QString(12, QChar(u'_')));
}

TEST_F(GroupNamesWindowTest, CopyAllJoinsTheTenBoxesInNameOrder) {
    struct Case {
        const char* name;
        std::function<void(GroupNamesWindowTest&)> edit;
        QString expected;
    };
    const QString crLf = QStringLiteral("\r\n");
    // Lines are joined with CR LF between them and none after the last, so ten empty boxes give
    // nine separators and no trailing one.
    const Case cases[] = {
        {"untouched: the placeholder ten times", [](GroupNamesWindowTest&) {},
         QStringList(10, kPlaceholder).join(crLf)},
        {"cleared: nine separators and nothing else", [](GroupNamesWindowTest& t) { t.clearAll(); },
         crLf.repeated(9)},
        {"a name in Text3 only: third of ten lines",
         [](GroupNamesWindowTest& t) {
             // Clearing first leaves Text3 as the only non-empty box, so its name is the third of
             // ten lines: two separators before it and seven after.
             t.clearAll();
             typeText(t.box(3), QStringLiteral("☆好友☆"));
         },
         crLf.repeated(2) + QStringLiteral("☆好友☆") + crLf.repeated(7)},
        {"spaces around names kept; lower boxes follow their names, not the tab order",
         [](GroupNamesWindowTest& t) {
             // The boxes are filled out of order (8, 10, then 4), yet the copy follows box index:
             // Text4 comes after three separators, Text8 four separators later, Text10 two after
             // that.
             t.clearAll();
             typeText(t.box(8), QStringLiteral("  八 "));
             typeText(t.box(10), QStringLiteral(" 十"));
             typeText(t.box(4), QStringLiteral("四  "));
         },
         crLf.repeated(3) + QStringLiteral("四  ") + crLf.repeated(4) + QStringLiteral("  八 ") +
             crLf.repeated(2) + QStringLiteral(" 十")},
    };
    // Every case starts from ten placeholders, so no case sees another's edits.
    for (const Case& c : cases) {
        for (int n = 1; n <= 10; ++n)
            box(n)->setText(kPlaceholder);
        c.edit(*this);
        EXPECT_EQ(copyAll(), c.expected) << c.name;
    }
}

// Clearing must neither copy nor open anything, and the fake desktop records both.
TEST_F(GroupNamesWindowTest, ClearAllEmptiesEveryBoxAndLeavesTheClipboard) {
    typeText(box(6), QStringLiteral("x"));
    clearAll();
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(box(n)->text(), QString()) << "Text" << n;
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Every box but Text4 is limited to 16 bytes, so typing nine characters keeps only the first eight
// there; Text4 has no byte limit and keeps all nine.
TEST_F(GroupNamesWindowTest, NineChineseCharactersFitOnlyInText4) {
    clearAll();
    const QString nine = QStringLiteral("一二三四五六七八九");
    for (int n = 1; n <= 10; ++n) {
        typeText(box(n), nine);
        EXPECT_EQ(box(n)->text(), n == 4 ? nine : nine.left(8)) << "Text" << n;
    }
}

// Key clicks reach the boxes only once the window is active. The order is kTabOrder shifted to box
// numbers (index 7 is Text8), ending with 1 to check that Tab from Text4 wraps back to Text1.
TEST_F(GroupNamesWindowTest, TabVisitsTheBoxesInTheDesignedOrderAndWraps) {
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int order[] = {1, 8, 3, 5, 6, 2, 9, 10, 7, 4, 1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        box(order[i])->setFocus();
        QTest::keyClick(box(order[i]), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box(order[i + 1])) << "Tab from Text" << order[i];
    }
    // Shift+Tab from Text1 wraps the other way, to the last box in the chain.
    QTest::keyClick(box(1), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), box(4)) << "Shift+Tab from Text1";
}

TEST_F(GroupNamesWindowTest, TheLinkOpensThePatternPageButItsUnderlineDoesNothing) {
    // The underline lies above the link's lower part and takes the clicks there.
    const QPoint underline = centreOf(&window, W::kUnderline);
    // The underline label was created after the link, so it lies on top at its own centre and
    // swallows that click.
    EXPECT_EQ(window.childAt(underline), get<QLabel>(W::kUnderline));
    clickAt(&window, underline);
    EXPECT_TRUE(desktop.opened.isEmpty());

    // y 342 lies inside the link (top 337) but above the underline (top 348), so this click
    // reaches the link.
    clickAt(&window, QPoint(60, 342));  // on the link's text, above the underline
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/fenzu/")});
    EXPECT_TRUE(desktop.clipboard.isEmpty());
}

}  // namespace
}  // namespace tessly
