// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/hot_spot.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace tessly {
namespace {

// One hot spot, shown, counting its clicks.
class HotSpotTest : public ::testing::Test {
  protected:
    // The spy connects to clicked, which counts as a listener, so this spot answers the pointer;
    // clicks is declared after spot, so the spot exists before the spy connects.
    HotSpotTest() : spot(nullptr), clicks(&spot, &HotSpot::clicked) {
        // At 81 by 33, the point (40, 16) lies inside it and (120, 16) lies beyond its right edge.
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
    // A DoubleClick step stands for a second press, so it must not add a click; "double-click
    // released outside" still counts 1, because the first press and release already clicked.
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
        // The one spot serves every case, so the count is reset; each case ends with the button
        // released, so no held state carries into the next.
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
    // The name comes from the accessible name when one is set, otherwise from the shown text.
    const Case cases[] = {
        {"drawn caption", QStringLiteral("QQ网名美化"), QString(), QStringLiteral("QQ网名美化")},
        {"text shown", QString(), QStringLiteral("╰☆我的网名＾★"), QStringLiteral("╰☆我的网名＾★")},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // Both are set in every case, so the first case's accessible name does not name the
        // second.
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
        // The focus action is not offered: asking for it neither clicks nor gives the spot the
        // focus.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(clicks.count(), 1) << c.name;
        EXPECT_FALSE(spot.hasFocus()) << c.name;
    }
}

// Pointer events as the window system delivers them to the hot spot.
void enter(HotSpot& spot) {
    // Local, window and global positions, all at the point used as inside.
    QEnterEvent event(QPointF(40, 16), QPointF(40, 16), spot.mapToGlobal(QPointF(40, 16)));
    QApplication::sendEvent(&spot, &event);
}
void leave(HotSpot& spot) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&spot, &event);
}
void moveHeld(HotSpot& spot, QPoint to) {
    // No button changes in a move; the held buttons say the left one is down, as during a drag.
    QMouseEvent event(QEvent::MouseMove, to, spot.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&spot, &event);
}

// What the hot spot paints over a white skin.
QImage picture(HotSpot& spot) {
    // Converting to RGB32 drops any alpha, so two grabs compare equal exactly when their visible
    // pixels match.
    return spot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(HotSpotTest, AnswersThePointerOnlyWhenItDoesSomething) {
    // The fixture's spot has a listener (the spy): a button. A label that no one listens to (the
    // nickname preview) keeps the arrow and never changes its picture.
    HotSpot label(nullptr);
    // Same size as the fixture's spot, but nothing is connected to its clicked signal.
    label.resize(81, 33);
    label.show();
    struct Case {
        const char* name;
        HotSpot& spot;
        bool answers;
    };
    const Case cases[] = {{"button", spot, true}, {"label", label, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.spot)) << c.name;
        leave(c.spot);  // shown under the pointer, it was entered
        EXPECT_EQ(c.spot.cursor().shape(), c.answers ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << c.name;
        const QImage resting = picture(c.spot);
        enter(c.spot);
        EXPECT_EQ(c.spot.hovered(), c.answers) << c.name;
        const QImage hovered = picture(c.spot);
        EXPECT_EQ(hovered != resting, c.answers) << c.name;
        QTest::mousePress(&c.spot, Qt::LeftButton, {}, QPoint(40, 16));
        EXPECT_EQ(c.spot.held(), c.answers) << c.name;
        const QImage held = picture(c.spot);
        // The held glaze must differ from both the hovered and the resting picture.
        EXPECT_EQ(held != hovered && held != resting, c.answers) << c.name;
        QTest::mouseRelease(&c.spot, Qt::LeftButton, {}, QPoint(40, 16));
        EXPECT_FALSE(c.spot.held()) << c.name;
        // A release over the spot ends the hold and falls back to the hovered look.
        EXPECT_EQ(picture(c.spot), hovered) << c.name;
        leave(c.spot);
        EXPECT_FALSE(c.spot.hovered()) << c.name;
        EXPECT_EQ(picture(c.spot), resting) << c.name;
    }
}

TEST_F(HotSpotTest, LooksHeldOnlyWhileTheHeldPointerIsOverIt) {
    const QPoint inside(40, 16), outside(120, 16);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&spot));
    leave(spot);
    const QImage resting = picture(spot);
    enter(spot);
    QTest::mousePress(&spot, Qt::LeftButton, {}, inside);
    const QImage held = picture(spot);
    // Dragged off, the face lets go (as the release there will not click); back on, it holds.
    struct Step {
        QPoint to;
        bool held;
    };
    // Outside the spot, then back inside, then outside again: the held look follows the pointer
    // while the button stays down.
    for (const Step& step : {Step{outside, false}, Step{inside, true}, Step{outside, false}}) {
        moveHeld(spot, step.to);
        EXPECT_EQ(spot.held(), step.held) << step.to.x();
        EXPECT_EQ(picture(spot) == held, step.held) << step.to.x();
    }
    leave(spot);
    // The release comes outside the spot, so it clicks nothing, and with the pointer gone the spot
    // shows its resting picture.
    QTest::mouseRelease(&spot, Qt::LeftButton, {}, outside);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(picture(spot), resting);
    // Hidden under the pointer (a window that closes itself), it is left.
    enter(spot);
    // Hiding must clear the hovered state, as no leave event will follow.
    spot.hide();
    EXPECT_FALSE(spot.hovered());
}

}  // namespace
}  // namespace tessly
