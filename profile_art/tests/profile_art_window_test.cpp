// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_art/profile_art_window.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTest>

#include "desktop/qt_text.h"
#include "profile_art/art_templates.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::clickAt;

// Wraps qText so template captions compare directly with QString values.
QString q(std::u16string_view text) {
    return qText(text);
}

using W = ProfileArtWindow;

class ProfileArtWindowTest : public testing::WindowTest<ProfileArtWindow> {
  protected:
    // Finds the box by its form name and reads it as a QPlainTextEdit.
    QPlainTextEdit* box() { return get<QPlainTextEdit>(W::kBox); }
    // Middle of the copy button's {279, 317, 81, 33}: 279 + 40 = 319 and 317 + 16 = 333.
    void copy() { clickAt(&window, {319, 333}); }  // "复制资料"
};

// Each art button by the middle of its drawn face, in screen order (the order of W::kArt).
constexpr QPoint kArtButtons[] = {{81, 234},  {199, 233}, {320, 233}, {444, 233}, {78, 284},
                                  {200, 283}, {319, 284}, {444, 283}, {77, 333},  {200, 333}};

// The title, size and box geometry match the constructor's values. The box opens holding the load
// text, stays editable, does not wrap, and has the focus.
TEST_F(ProfileArtWindowTest, OpensWithTheLoadTextInAnEditableBox) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ个性资料制作"));
    EXPECT_EQ(window.size(), QSize(520, 372));
    EXPECT_EQ(box()->geometry(), QRect(34, 86, 336, 89));
    EXPECT_EQ(box()->toPlainText(), QStringLiteral("QQ个性资料编辑框"));
    EXPECT_FALSE(box()->isReadOnly());
    EXPECT_EQ(box()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(window.focusWidget(), box());
}

// The block count equals the line count because placed joins lines with CR LF. For example, the
// three-line bar gives three blocks. The clipboard then gets the joined text back unchanged.
TEST_F(ProfileArtWindowTest, EachArtButtonPlacesItsArtAndCopyGivesItBack) {
    for (std::size_t i = 0; i < std::size(kArtButtons); ++i) {
        SCOPED_TRACE(W::kArt[i]);
        EXPECT_EQ(get(W::kArt[i])->accessibleName(), q(art::kTemplates[i].caption));
        clickAt(&window, kArtButtons[i]);
        const QString art = qText(art::placed(art::kTemplates[i]));
        EXPECT_EQ(box()->document()->blockCount(), int(art::kTemplates[i].lines.size()));
        copy();
        EXPECT_EQ(desktop.clipboard.last(), art);
    }
}

// Own text typed over the load text, then the same button twice: the box holds the art once. A
// second button swaps in its own art.
TEST_F(ProfileArtWindowTest, PlacingReplacesAndNeverAppends) {
    box()->selectAll();
    testing::typeText(box(), QStringLiteral("我自己的资料"));
    clickAt(&window, kArtButtons[1]);
    clickAt(&window, kArtButtons[1]);
    copy();
    EXPECT_EQ(desktop.clipboard.last(), qText(art::placed(art::kTemplates[1])));
    clickAt(&window, kArtButtons[9]);
    copy();
    EXPECT_EQ(desktop.clipboard.last(), qText(art::placed(art::kTemplates[9])));
}

// The first Ctrl+Z removes only the typed " hello", and the second takes back the whole placement.
// The own text returns because placeArt is a single undoable step. Two Ctrl+Y restore both steps.
TEST_F(ProfileArtWindowTest, PlacingArtIsAStepThatUndoTakesBack) {
    const QString own = QStringLiteral("我自己的资料");
    const QString typed = QStringLiteral(" hello");
    box()->selectAll();
    testing::typeText(box(), own);
    clickAt(&window, kArtButtons[2]);  // by mistake
    const QString art = qText(art::placed(art::kTemplates[2]));
    copy();
    ASSERT_EQ(desktop.clipboard.last(), art);
    box()->moveCursor(QTextCursor::End);
    testing::typeText(box(), typed);
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    copy();
    EXPECT_EQ(desktop.clipboard.last(), art);
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    copy();
    EXPECT_EQ(desktop.clipboard.last(), own);
    QTest::keyClick(box(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Y, Qt::ControlModifier);
    copy();
    EXPECT_EQ(desktop.clipboard.last(), art + typed);
}

// The copy takes the box verbatim: the load text, an empty string, and the bar's 47 units with two
// CR LF pairs and its trailing space.
TEST_F(ProfileArtWindowTest, CopyTakesTheBoxAsItIs) {
    copy();
    EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("QQ个性资料编辑框"));

    box()->clear();
    copy();
    EXPECT_EQ(desktop.clipboard.last(), QString());

    clickAt(&window, kArtButtons[2]);  // "进度条"
    copy();
    const QString bar = desktop.clipboard.last();
    EXPECT_EQ(bar.size(), 47);
    EXPECT_TRUE(bar.endsWith(QStringLiteral("┛ ")));
    EXPECT_EQ(bar.count(QStringLiteral("\r\n")), 2);

    // A line break the user typed after the last line is theirs, and is kept.
    box()->moveCursor(QTextCursor::End);
    QTest::keyClick(box(), Qt::Key_Return);
    copy();
    EXPECT_EQ(desktop.clipboard.last(), bar + QStringLiteral("\r\n"));
    // Four copies in this test, each one recorded.
    EXPECT_EQ(desktop.clipboard.size(), 4);
}

// The library button's middle: 409 + 40 = 449 and 318 + 16 = 334. The path "/site/zl/" must reach
// the page list joined to the site's base, with nothing copied.
TEST_F(ProfileArtWindowTest, ProfileLibraryOpensItsPage) {
    clickAt(&window, {449, 334});
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/site/zl/")});
    EXPECT_TRUE(desktop.clipboard.isEmpty());
}

}  // namespace
}  // namespace tessly
