// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "converter/converter_window.h"
#include "couples/couples_window.h"
#include "group_names/group_names_window.h"
#include "nickname/nickname_window.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"
#include "symbols/symbols_window.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::FakeDesktop;

// Every top-level window is searched, and a second match is flagged without stopping, so the
// caller still gets the last one found, or null if there is none.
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

using W = LauncherWindow;

// The desktop is declared before the launcher, so it is built first and destroyed last, and it
// outlives the window that holds a reference to it.
class LauncherTest : public ::testing::Test {
  protected:
    LauncherTest() : launcher(desktop) { launcher.show(); }
    // Clicks at the centre of the control with that designed name, which is where the hot spot
    // lies.
    void click(const char* name) { clickAt(&launcher, centreOf(&launcher, name)); }

    FakeDesktop desktop;
    LauncherWindow launcher;
};

// A minimum size equal to the maximum size is what keeps the window from being resized.
TEST_F(LauncherTest, IsTheFixedSizeWindowWithTheSiteInItsTitle) {
    EXPECT_EQ(launcher.windowTitle(), QStringLiteral("Tessly BY ZIZODODA"));
    EXPECT_EQ(launcher.size(), QSize(520, 372));
    EXPECT_EQ(launcher.minimumSize(), launcher.maximumSize());
    EXPECT_FALSE(launcher.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(LauncherTest, SiteButtonOpensTheHomePageAndChangesNothingElse) {
    click(W::kSite);
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example")});
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    // A single top-level widget means the click created no tool window.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST_F(LauncherTest, AClickOutsideTheHotSpotsDoesNothing) {
    // The points lie in a corner and in the gaps between buttons, both across and between the two
    // rows.
    for (QPoint p : {QPoint(10, 10), QPoint(130, 255), QPoint(260, 286), QPoint(510, 360)}) {
        clickAt(&launcher, p);
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST_F(LauncherTest, TheSameButtonTwiceShowsOneWindow) {
    click(W::kNickname);
    // A second click must not make a second window; visibleToolTitled would flag two with the same
    // title.
    click(W::kNickname);
    QWidget* tool = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(LauncherTest, EachToolButtonShowsItsWindow) {
    struct Row {
        const char* button;
        const char* form;
        QString title;
    };
    const Row rows[] = {
        {W::kGroupNames, GroupNamesWindow::kForm, QStringLiteral("QQ分组图案设计工具")},
        {W::kProfileArt, ProfileArtWindow::kForm, QStringLiteral("QQ个性资料制作")},
        {W::kNickname, NicknameWindow::kForm, QStringLiteral("QQ网名美化工具")},
        {W::kSignature, SignatureWindow::kForm, QStringLiteral("QQ个性签名美化工具 BY ZIZODODA")},
        {W::kSymbols, SymbolsWindow::kForm, QStringLiteral("QQ留言代码符号提取器")},
        {W::kCouples, CouplesWindow::kForm, QStringLiteral("QQ情侣个性签名")},
        {W::kConverter, ConverterWindow::kForm, QStringLiteral("繁体字转换器 BY ZIZODODA")},
    };
    // The launcher stays open through the loop, so tools pile up; each title is unique, so each
    // lookup still finds one window.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        click(row.button);
        const QWidget* tool = visibleToolTitled(row.title);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->objectName(), QString::fromLatin1(row.form));
    }
}

TEST_F(LauncherTest, AClosedToolReopensWithItsDesignedContents) {
    click(W::kNickname);
    QWidget* tool = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(tool, nullptr);
    auto* box = testing::control<QLineEdit>(tool, NicknameWindow::kBox);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("abc"));
    // Closing schedules the tool's deletion; running the deferred deletions destroys it, so the
    // launcher's QPointer reads as null.
    tool->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next click therefore builds a new window, whose box shows the designed text and not
    // "abc".
    click(W::kNickname);
    QWidget* reopened = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(testing::control<QLineEdit>(reopened, NicknameWindow::kBox)->text(),
              QStringLiteral("我的网名"));
}

TEST_F(LauncherTest, ProgramEndsWhenTheLastVisibleWindowClosesLauncherFirst) {
    click(W::kNickname);
    QWidget* tool = visibleToolTitled(QStringLiteral("QQ网名美化工具"));
    ASSERT_NE(tool, nullptr);
    // Both timers fire on the first pass of the loop, launcher first; the program should end only
    // when the tool, the last visible window, closes as well.
    QTimer::singleShot(0, &launcher, [&] { launcher.close(); });
    QTimer::singleShot(0, tool, [tool] {
        EXPECT_TRUE(tool->isVisible());  // the tool outlives the launcher
        tool->close();
    });
    // eventLoopEnds runs the loop and has to see it finish.
    EXPECT_TRUE(testing::eventLoopEnds());
}

}  // namespace
}  // namespace tessly
