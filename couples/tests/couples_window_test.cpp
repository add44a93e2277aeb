// SPDX-License-Identifier: GPL-3.0-or-later
#include "couples/couples_window.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "couples/couple_signatures.h"
#include "desktop/boxes/crlf_text_box.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;
using testing::typeText;

// The collection converted once, CR LF endings included, so every test compares the box and the
// clipboard against the same text.
const QString kCollection = QStringView(couples::signatures()).toString();

using W = CouplesWindow;

// Each test gets a freshly built sheet; the helpers find the box by its control name and drive it
// with keys, as a user would.
class CoupleSheetWindowTest : public testing::WindowTest<CouplesWindow> {
  public:
    CrLfTextBox* box() { return get<CrLfTextBox>(W::kBox); }
    void keys(QKeySequence sequence) { QTest::keySequence(box(), sequence); }
    // Copies through the real hot spot, then reads back what the window placed on the desktop
    // clipboard.
    QString copyAll() {
        click(W::kCopyAll);
        return desktop.clipboardText();
    }
};

TEST_F(CoupleSheetWindowTest, OpensWithTheCollectionInAWrappingBox) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ情侣个性签名"));
    EXPECT_EQ(window.size(), QSize(520, 372));
    EXPECT_EQ(box()->geometry(), QRect(35, 87, 333, 196));
    EXPECT_EQ(box()->text(), kCollection);
    EXPECT_EQ(window.focusWidget(), box());
    EXPECT_FALSE(box()->isReadOnly());
    EXPECT_EQ(box()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The vertical bar shows even when nothing overflows, and wrapping means the horizontal one
    // never does.
    EXPECT_TRUE(box()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(box()->horizontalScrollBar()->isVisible());
}

TEST_F(CoupleSheetWindowTest, CopyAllCopiesTheBoxsWholeCurrentText) {
    struct Case {
        const char* name;
        std::function<void(CoupleSheetWindowTest&)> edit;
        QString expected;
    };
    const Case cases[] = {
        {"untouched: all 80 lines with the final CR LF", [](CoupleSheetWindowTest&) {},
         kCollection},
        {"everything deleted: the empty text",
         [](CoupleSheetWindowTest& t) {
             t.keys(QKeySequence::SelectAll);
             t.keys(QKeySequence::Delete);
         },
         QString()},
        {"a line typed in front, with Enter: a CR LF of its own",
         [](CoupleSheetWindowTest& t) {
             t.keys(QKeySequence::MoveToStartOfDocument);
             typeText(t.box(), QStringLiteral("╰☆ 新的一行"));
             // Enter inserts a line break that the box hands back as CR LF, so the typed line
             // joins the collection with a CR LF of its own.
             QTest::keyClick(t.box(), Qt::Key_Return);
         },
         QStringLiteral("╰☆ 新的一行\r\n") + kCollection},
        {"the final line break taken back and text typed there",
         [](CoupleSheetWindowTest& t) {
             t.keys(QKeySequence::MoveToEndOfDocument);
             // Backspace at the very end removes the final CR LF as one break, so the expected
             // text is the collection with its last two code units dropped.
             QTest::keyClick(t.box(), Qt::Key_Backspace);
             typeText(t.box(), QStringLiteral("。"));
         },
         kCollection.chopped(2) + QStringLiteral("。")},
        {"a selection does not limit the copy",
         [](CoupleSheetWindowTest& t) {
             t.keys(QKeySequence::MoveToStartOfDocument);
             t.keys(QKeySequence::SelectNextLine);
             t.keys(QKeySequence::SelectNextLine);
             // Guards the case itself: without a real selection, it would show nothing about
             // selections.
             ASSERT_TRUE(t.box()->textCursor().hasSelection());
         },
         kCollection},
    };
    // The box is reset to the collection before each edit, so no case depends on what the one
    // before left.
    for (const Case& c : cases) {
        box()->setText(kCollection);
        c.edit(*this);
        EXPECT_EQ(copyAll(), c.expected) << c.name;
    }
}

TEST_F(CoupleSheetWindowTest, MoreSignaturesOpensTheCouplePage) {
    // Clicks the hot spot's centre instead of calling openMore, so the spot's rectangle is checked
    // too.
    clickAt(&window, centreOf(&window, W::kMore));
    EXPECT_EQ(desktop.opened,
              QStringList{QStringLiteral("https://zizododa.example/qinglv-gexingqianming/")});
    // Opening the page must leave the clipboard and the box untouched.
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    EXPECT_EQ(box()->text(), kCollection);
}

}  // namespace
}  // namespace tessly
