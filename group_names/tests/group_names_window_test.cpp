// SPDX-License-Identifier: GPL-3.0-or-later
#include "group_names/group_names_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "desktop/tests/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;
using testing::typeText;

const QString kPlaceholder = QStringLiteral("请输入分组名称");

constexpr const char* kBoxNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                                     "Text6", "Text7", "Text8", "Text9", "Text10"};

class GroupNamesWindowTest : public ::testing::Test {
  public:
    GroupNamesWindowTest() : window(desktop) { window.show(); }

    QLineEdit* box(const char* name) { return control<QLineEdit>(&window, name); }
    void click(const char* name) { clickAt(&window, centreOf(&window, name)); }
    void clearAll() { click("Label1"); }
    QString copyAll() {
        click("Label2");
        return desktop.clipboardText();
    }

    testing::FakeDesktop desktop;
    Form2 window;
};

TEST_F(GroupNamesWindowTest, OpensWithTenPlaceholdersOnTheFriendListRows) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ分组图案设计工具"));
    EXPECT_EQ(window.size(), QSize(520, 373));
    const int tops[] = {117, 139, 162, 183, 204, 227, 249, 271, 294, 315};
    for (std::size_t i = 0; i < std::size(kBoxNames); ++i) {
        QLineEdit* b = box(kBoxNames[i]);
        EXPECT_EQ(b->geometry(), QRect(168, tops[i], 175, 14)) << kBoxNames[i];
        EXPECT_EQ(b->text(), kPlaceholder) << kBoxNames[i];
        EXPECT_FALSE(b->hasFrame()) << kBoxNames[i];
    }
    EXPECT_EQ(window.focusWidget(), box("Text1"));
    EXPECT_EQ(control<QLabel>(&window, "Label3")->text(), QStringLiteral("  分组图案大全"));
    EXPECT_EQ(control<QLabel>(&window, "Label5")->text(), QString(12, QChar(u'_')));
}

TEST_F(GroupNamesWindowTest, CopyAllJoinsTheTenBoxesInNameOrder) {
    struct Case {
        const char* name;
        std::function<void(GroupNamesWindowTest&)> edit;
        QString expected;
    };
    const QString crLf = QStringLiteral("\r\n");
    const Case cases[] = {
        {"untouched: the placeholder ten times", [](GroupNamesWindowTest&) {},
         QStringList(10, kPlaceholder).join(crLf)},
        {"cleared: nine separators and nothing else", [](GroupNamesWindowTest& t) { t.clearAll(); },
         crLf.repeated(9)},
        {"a name in Text3 only: third of ten lines",
         [](GroupNamesWindowTest& t) {
             t.clearAll();
             typeText(t.box("Text3"), QStringLiteral("☆好友☆"));
         },
         crLf.repeated(2) + QStringLiteral("☆好友☆") + crLf.repeated(7)},
        {"spaces around names kept; lower boxes follow their names, not the tab order",
         [](GroupNamesWindowTest& t) {
             t.clearAll();
             typeText(t.box("Text8"), QStringLiteral("  八 "));
             typeText(t.box("Text10"), QStringLiteral(" 十"));
             typeText(t.box("Text4"), QStringLiteral("四  "));
         },
         crLf.repeated(3) + QStringLiteral("四  ") + crLf.repeated(4) + QStringLiteral("  八 ") +
             crLf.repeated(2) + QStringLiteral(" 十")},
    };
    for (const Case& c : cases) {
        for (const char* name : kBoxNames) {
            box(name)->setText(kPlaceholder);
        }
        c.edit(*this);
        EXPECT_EQ(copyAll(), c.expected) << c.name;
    }
}

TEST_F(GroupNamesWindowTest, ClearAllEmptiesEveryBoxAndLeavesTheClipboard) {
    typeText(box("Text6"), QStringLiteral("x"));
    clearAll();
    for (const char* name : kBoxNames) {
        EXPECT_EQ(box(name)->text(), QString()) << name;
    }
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(GroupNamesWindowTest, NineChineseCharactersFitOnlyInText4) {
    clearAll();
    const QString nine = QStringLiteral("一二三四五六七八九");
    for (const char* name : kBoxNames) {
        typeText(box(name), nine);
        const bool unlimited = QLatin1String(name) == QLatin1String("Text4");
        EXPECT_EQ(box(name)->text(), unlimited ? nine : nine.left(8)) << name;
    }
}

TEST_F(GroupNamesWindowTest, TabVisitsTheBoxesInTheDesignedOrderAndWraps) {
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const char* order[] = {"Text1", "Text8",  "Text3", "Text5", "Text6", "Text2",
                           "Text9", "Text10", "Text7", "Text4", "Text1"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        box(order[i])->setFocus();
        QTest::keyClick(box(order[i]), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box(order[i + 1])) << "Tab from " << order[i];
    }
    QTest::keyClick(box("Text1"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), box("Text4")) << "Shift+Tab from Text1";
}

TEST_F(GroupNamesWindowTest, TheLinkOpensThePatternPageButItsUnderlineDoesNothing) {
    // The underline lies above the link's lower part and takes the clicks there.
    const QPoint underline = centreOf(&window, "Label5");
    EXPECT_EQ(window.childAt(underline), control<QLabel>(&window, "Label5"));
    clickAt(&window, underline);
    EXPECT_TRUE(desktop.opened.isEmpty());

    clickAt(&window, QPoint(60, 342));  // on the link's text, above the underline
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/fenzu/")});
    EXPECT_TRUE(desktop.clipboard.isEmpty());
}

}  // namespace
}  // namespace tessly
