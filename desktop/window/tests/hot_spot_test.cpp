// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/hot_spot.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace tessly {
namespace {

// One hot spot, shown, counting its clicks.
class HotSpotTest : public ::testing::Test {
  protected:
    HotSpotTest() : spot(nullptr), clicks(&spot, &HotSpot::clicked) {
        spot.resize(81, 33);
        spot.show();
    }

    HotSpot spot;
    QSignalSpy clicks;
};

TEST_F(HotSpotTest, ADoubleClickIsOneClick) {
    // What the window system delivers, step by step: a double-click's second press comes as a
    // double-click event between the two releases.
    enum Step { Press, Release, DoubleClick, ReleaseOutside, RightPress, RightRelease };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const Case cases[] = {
        {"click", {Press, Release}, 1},
        {"double-click", {Press, Release, DoubleClick, Release}, 1},
        {"double-click, then a click", {Press, Release, DoubleClick, Release, Press, Release}, 2},
        {"two clicks apart", {Press, Release, Press, Release}, 2},
        {"released outside", {Press, ReleaseOutside}, 0},
        {"double-click released outside", {Press, Release, DoubleClick, ReleaseOutside}, 1},
        {"right button", {RightPress, RightRelease}, 0},
    };
    const QPoint inside(40, 16), outside(120, 16);
    for (const Case& c : cases) {
        clicks.clear();
        for (Step step : c.steps) {
            switch (step) {
                case Press:
                    QTest::mousePress(&spot, Qt::LeftButton, {}, inside);
                    break;
                case Release:
                    QTest::mouseRelease(&spot, Qt::LeftButton, {}, inside);
                    break;
                case DoubleClick:
                    QTest::mouseDClick(&spot, Qt::LeftButton, {}, inside);
                    break;
                case ReleaseOutside:
                    QTest::mouseRelease(&spot, Qt::LeftButton, {}, outside);
                    break;
                case RightPress:
                    QTest::mousePress(&spot, Qt::RightButton, {}, inside);
                    break;
                case RightRelease:
                    QTest::mouseRelease(&spot, Qt::RightButton, {}, inside);
                    break;
            }
        }
        EXPECT_EQ(clicks.count(), c.clicks) << c.name;
    }
}

TEST_F(HotSpotTest, AssistiveTechnologySeesAPushButtonThatPressClicks) {
    struct Case {
        const char* name;
        QString accessibleName;
        QString text;
        QString expectedName;
    };
    const Case cases[] = {
        {"drawn caption", QStringLiteral("QQ网名美化"), QString(), QStringLiteral("QQ网名美化")},
        {"text shown", QString(), QStringLiteral("╰☆我的网名＾★"), QStringLiteral("╰☆我的网名＾★")},
    };
    for (const Case& c : cases) {
        clicks.clear();
        spot.setAccessibleName(c.accessibleName);
        spot.setText(c.text);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&spot);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(button->text(QAccessible::Name), c.expectedName) << c.name;
        EXPECT_FALSE(button->state().focusable) << c.name;
        EXPECT_FALSE(button->state().readOnly) << c.name;
        QAccessibleActionInterface* actions = button->actionInterface();
        ASSERT_NE(actions, nullptr) << c.name;
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()})
            << c.name;
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks.count(), 1) << c.name;
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(clicks.count(), 1) << c.name;
        EXPECT_FALSE(spot.hasFocus()) << c.name;
    }
}

}  // namespace
}  // namespace tessly
