// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "desktop/tests/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::FakeDesktop;

QWidget* visibleToolTitled(const QString& title) {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title) {
            EXPECT_EQ(found, nullptr) << "two windows titled " << title.toStdString();
            found = w;
        }
    }
    return found;
}

class LauncherTest : public ::testing::Test {
  protected:
    LauncherTest() : launcher(desktop) { launcher.show(); }
    FakeDesktop desktop;
    Form1 launcher;
};

TEST_F(LauncherTest, IsTheFixedSizeWindowWithTheSiteInItsTitle) {
    EXPECT_EQ(launcher.windowTitle(), QStringLiteral("Tessly BY ZIZODODA"));
    EXPECT_EQ(launcher.size(), QSize(520, 372));
    EXPECT_EQ(launcher.minimumSize(), launcher.maximumSize());
    EXPECT_FALSE(launcher.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(LauncherTest, SiteButtonOpensTheHomePageAndChangesNothingElse) {
    clickAt(&launcher, centreOf(&launcher, "Label8"));
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example")});
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST_F(LauncherTest, AClickOutsideTheHotSpotsDoesNothing) {
    for (QPoint p : {QPoint(10, 10), QPoint(130, 255), QPoint(260, 286), QPoint(510, 360)}) {
        clickAt(&launcher, p);
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST_F(LauncherTest, TheSameButtonTwiceShowsOneWindow) {
    clickAt(&launcher, centreOf(&launcher, "Label3"));
    clickAt(&launcher, centreOf(&launcher, "Label3"));
    QWidget* tool = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(LauncherTest, EachToolButtonShowsItsWindow) {
    struct Row {
        const char* button;
        QString title;
    };
    const Row rows[] = {
        {"Label1", QStringLiteral("QQ分组图案设计工具")},
        {"Label2", QStringLiteral("QQ个性资料制作")},
        {"Label3", QStringLiteral("QQ网名美化工具")},
        {"Label4", QStringLiteral("QQ个性签名美化工具 BY ZIZODODA")},
        {"Label5", QStringLiteral("QQ留言代码符号提取器")},
        {"Label6", QStringLiteral("QQ情侣个性签名")},
        {"Label7", QStringLiteral("繁体字转换器 BY ZIZODODA")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        clickAt(&launcher, centreOf(&launcher, row.button));
        EXPECT_NE(visibleToolTitled(row.title), nullptr);
    }
}

TEST_F(LauncherTest, AClosedToolReopensWithItsDesignedContents) {
    clickAt(&launcher, centreOf(&launcher, "Label3"));
    QWidget* tool = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(tool, nullptr);
    auto* box = testing::control<QLineEdit>(tool, "Text1");
    box->clear();
    QTest::keyClicks(box, QStringLiteral("abc"));
    tool->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    clickAt(&launcher, centreOf(&launcher, "Label3"));
    QWidget* reopened = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(testing::control<QLineEdit>(reopened, "Text1")->text(), QStringLiteral("我的网名"));
}

TEST_F(LauncherTest, ProgramEndsWhenTheLastVisibleWindowClosesLauncherFirst) {
    clickAt(&launcher, centreOf(&launcher, "Label3"));
    QWidget* tool = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(tool, nullptr);
    QTimer::singleShot(0, &launcher, [&] { launcher.close(); });
    QTimer::singleShot(0, tool, [tool] {
        EXPECT_TRUE(tool->isVisible());  // the tool outlives the launcher
        tool->close();
    });
    EXPECT_TRUE(testing::eventLoopEnds());
}

}  // namespace
}  // namespace tessly
