// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/line_edit_text.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "desktop/boxes/one_line_box.h"

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// Each case replaces the text, then undo must bring back the old text and redo the new one;
// textChanged fires three times, once each for the replace, the undo and the redo.
TEST(ReplaceWholeText, IsOneStepThatUndoTakesBack) {
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {"restyled", QStringLiteral("个性签名"), QStringLiteral("↗℡个性签名╰☆")},
        {"emptied", QStringLiteral("abc"), QString()},
        {"from empty", QString(), QStringLiteral("↗℡╰☆")},
        {"longer than a line edit's default limit", QString(40000, QChar(u'签')),
         QString(40000, QChar(u'簽'))},
    };
    QLineEdit box;
    // QLineEdit's default maximum length is 32767 characters, so the 40000-character case would be
    // cut short without this.
    box.setMaxLength(1 << 30);
    for (const Case& c : cases) {
        box.setText(c.before);
        // The spy starts after setText, so it counts only the replace, the undo and the redo.
        QSignalSpy changes(&box, &QLineEdit::textChanged);
        replaceWholeText(&box, c.after);
        EXPECT_EQ(box.text(), c.after) << c.name;
        box.undo();
        EXPECT_EQ(box.text(), c.before) << c.name;
        box.redo();
        EXPECT_EQ(box.text(), c.after) << c.name;
        EXPECT_EQ(changes.count(), 3) << c.name;
    }
}

TEST(ReplaceWholeText, TypingAfterItIsAStepOfItsOwn) {
    // The windows' own one-line box, with its keys and its context menu.
    OneLineBox box(nullptr);
    // Shown and focused so that the key clicks sent by the helper reach the box.
    box.show();
    box.setFocus();
    const testing::EditedBox edited{&box, &box, [&box] { return box.text(); }};
    for (const QString& written : {QStringLiteral("個性簽名"), QString()}) {
        SCOPED_TRACE(written.isEmpty() ? "emptied" : "rewritten");
        testing::expectTypingAfterAWriteIsAStep(
            edited, QStringLiteral("个性签名"), [&] { replaceWholeText(&box, written); },
            QStringLiteral(" hello world"));
    }
}

// setText leaves QLineEdit with no undo history, so an available undo here could only come from
// replaceWholeText.
TEST(ReplaceWholeText, TheSameTextIsNoChange) {
    QLineEdit box;
    box.setText(QStringLiteral("个性签名"));
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    replaceWholeText(&box, QStringLiteral("个性签名"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(box.isUndoAvailable());
}

}  // namespace
}  // namespace tessly
