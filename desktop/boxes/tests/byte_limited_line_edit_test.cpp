// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/byte_limited_line_edit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

class ByteLimitedLineEditTest : public ::testing::Test {
  protected:
    // The limit is 13 bytes and the start text takes 8 (two per CJK character), leaving 5, with
    // the cursor at the end.
    ByteLimitedLineEditTest() : box(13, nullptr) {
        box.setText(QStringLiteral("我的网名"));  // 8 bytes, as the nickname box opens
        box.show();
        box.setFocus();
        box.end(false);
    }
    // The key press goes through OneLineBox's paste path, not a direct insert.
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&box, QKeySequence::Paste);
    }
    ByteLimitedLineEdit box;
};

TEST_F(ByteLimitedLineEditTest, TypingStopsAtTheLimit) {
    QTest::keyClicks(&box, QStringLiteral("abcdefg"));
    EXPECT_EQ(box.text(), QStringLiteral("我的网名abcde"));  // five ASCII characters fit, no more
}

TEST_F(ByteLimitedLineEditTest, ADoubleByteCharacterIsRefusedWhenOneByteIsLeft) {
    // "好好a" makes 8 + 4 + 1 = 13, exactly the limit; then "好" would need 2 more bytes and "b" 1,
    // so both are refused.
    testing::typeText(&box, QStringLiteral("好好a"));
    EXPECT_EQ(box.text(), QStringLiteral("我的网名好好a"));
    testing::typeText(&box, QStringLiteral("好b"));
    EXPECT_EQ(box.text(), QStringLiteral("我的网名好好a"));
}

TEST_F(ByteLimitedLineEditTest, PasteIsCutAtTheLimitNeverInsideACharacter) {
    struct Case {
        const char* name;
        QString pasted;
        QString expected;
    };
    // Each case starts from 8 bytes with 5 left. "一二a" uses exactly 5, ten thousand 2-byte
    // characters keep only two, and a surrogate pair is kept or dropped as one unit.
    const Case cases[] = {
        {"ascii", QStringLiteral("0123456789"), QStringLiteral("我的网名01234")},
        {"cjk stops before the half", QStringLiteral("一二三四"), QStringLiteral("我的网名一二")},
        {"exactly at the limit", QStringLiteral("一二a"), QStringLiteral("我的网名一二a")},
        {"surrogate pair stays whole", QString::fromUtf8("一二\U0001F600\U0001F600"),
         QString::fromUtf8("我的网名一二\U0001F600")},
        {"ten thousand characters", QString(10000, QChar(u'字')), QStringLiteral("我的网名字字")},
    };
    for (const Case& c : cases) {
        box.setText(QStringLiteral("我的网名"));
        box.end(false);
        paste(c.pasted);
        EXPECT_EQ(box.text(), c.expected) << c.name;
    }
}

TEST_F(ByteLimitedLineEditTest, PasteReplacesTheSelectionWithWhatFits) {
    // With everything selected the whole 13 bytes are free, so 13 ASCII characters go in.
    box.selectAll();
    paste(QStringLiteral("0123456789abcdefghij"));
    EXPECT_EQ(box.text(), QStringLiteral("0123456789abc"));
}

TEST_F(ByteLimitedLineEditTest, PasteCanBeUndone) {
    paste(QStringLiteral("ab"));
    EXPECT_EQ(box.text(), QStringLiteral("我的网名ab"));
    // Undo takes back only the paste, back to the text setText put there.
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("我的网名"));
}

TEST_F(ByteLimitedLineEditTest, DroppedTextIsCut) {
    QMimeData data;
    data.setText(QStringLiteral("一二三四"));
    // A point near the right edge puts the cursor after the text.
    const QPoint at(box.width() - 2, box.height() / 2);  // after the text
    // A drop reaches only the widget that the drag entered first.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    EXPECT_EQ(box.text(), QStringLiteral("我的网名一二")) << box.text().toStdString();
}

TEST_F(ByteLimitedLineEditTest, InputMethodCommitIsCut) {
    // "你好世界" is 8 bytes against a room of 5, so "你好" (4 bytes) goes in.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你好世界"));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), QStringLiteral("我的网名你好"));
}

}  // namespace
}  // namespace tessly
