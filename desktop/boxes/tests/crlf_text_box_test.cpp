// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/crlf_text_box.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTextDocument>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

TEST(CrLfTextBox, TextComesBackExactlyAsSet) {
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"empty", QString()},
        {"one line", QStringLiteral("abc")},
        {"final cr lf", QStringLiteral("a\r\nb\r\n")},
        {"empty lines", QStringLiteral("\r\n\r\n\r\n")},
        {"no-break space", QStringLiteral("a\u00A0b")},
        {"line separator", QStringLiteral("a\u2028b")},
        {"nul", QString(QChar(0)) + QStringLiteral("x")},
        {"emoji and lone surrogate", QString::fromUtf8("\U0001F600") + QChar(0xD800)},
        {"trailing spaces", QStringLiteral("a \r\nb ")},
    };
    // One box serves every case; each setText replaces the previous contents.
    CrLfTextBox box(nullptr);
    for (const Case& c : cases) {
        box.setText(c.text);
        EXPECT_EQ(box.text(), c.text) << c.name;
    }
}

TEST(CrLfTextBox, EveryOtherLineBreakReadsBackAsCrLf) {
    CrLfTextBox box(nullptr);
    // A lone CR, a lone LF and U+2029 each read back as CR LF, and so does the existing CR LF.
    box.setText(QStringLiteral("a\rb\nc\u2029d\r\n"));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
    // Qt's frame marks, as no text holds them but a paste may.
    box.setText(QStringLiteral("a\uFDD0b\uFDD1c"));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nb\r\nc"));
}

TEST(CrLfTextBox, TypedLineBreaksReadAsCrLf) {
    CrLfTextBox box(nullptr);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("c"));
    // Return and Shift+Return both read back as CR LF, and undo removes only the Shift+Return
    // break, so it is a step apart from the typed "c".
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("ab\r\nc\r\n"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("ab\r\nc"));
}

TEST(CrLfTextBox, ReplacingTheWholeTextIsOneStepThatUndoTakesBack) {
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    // Each case checks the write, its undo back to the set text and its redo, with empty text on
    // either side and characters such as NUL and U+2028 kept.
    const Case cases[] = {
        {"lines to one", QStringLiteral("a\r\nb\r\n"), QStringLiteral("c")},
        {"to empty", QStringLiteral("a\r\nb"), QString()},
        {"from empty", QString(), QStringLiteral("x\r\n\r\ny\r\n")},
        {"characters kept as they are", QStringLiteral("a\u00A0b\u2028c") + QChar(0),
         QStringLiteral("d\u00A0")},
    };
    CrLfTextBox box(nullptr);
    for (const Case& c : cases) {
        box.setText(c.before);
        box.replaceText(c.after);
        EXPECT_EQ(box.text(), c.after) << c.name;
        box.undo();
        EXPECT_EQ(box.text(), c.before) << c.name;
        box.redo();
        EXPECT_EQ(box.text(), c.after) << c.name;
    }
}

TEST(CrLfTextBox, TypingAfterAWholeTextWriteIsAStepOfItsOwn) {
    CrLfTextBox box(nullptr);
    box.show();
    box.setFocus();
    // The edited box bundles the box, the viewport that receives typing, and a reader for its
    // text; the loop checks both a rewrite and an emptying write.
    const testing::EditedBox edited{&box, box.viewport(), [&box] { return box.text(); }};
    for (const QString& written : {QStringLiteral("國家\r\n個人"), QString()}) {
        SCOPED_TRACE(written.isEmpty() ? "emptied" : "rewritten");
        testing::expectTypingAfterAWriteIsAStep(
            edited, QStringLiteral("国家 个人"), [&] { box.replaceText(written); },
            QStringLiteral(" hello world"));
    }
}

TEST(CrLfTextBox, ReplacingWithTheSameTextIsNoStep) {
    CrLfTextBox box(nullptr);
    box.setText(QStringLiteral("a\r\nb"));
    box.replaceText(QStringLiteral("a\r\nb"));
    // setText leaves no history and a same-text replaceText returns at once, so there is nothing
    // to undo.
    EXPECT_FALSE(box.document()->isUndoAvailable());
}

}  // namespace
}  // namespace tessly
