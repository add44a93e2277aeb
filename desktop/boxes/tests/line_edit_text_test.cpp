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
    box.setMaxLength(1 << 30);
    for (const Case& c : cases) {
        box.setText(c.before);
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
    using Walk = void (*)(QLineEdit&);
    struct Route {
        const char* name;
        Walk undo;
        Walk redo;
    };
    const Route routes[] = {
        {"Ctrl+Z, Ctrl+Shift+Z",
         [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier); },
         [](QLineEdit& b) {
             QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"Ctrl+Z, Ctrl+Y", [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier); },
         [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Y, Qt::ControlModifier); }},
        {"the context menu",
         [](QLineEdit& b) { EXPECT_TRUE(testing::chooseFromContextMenu(&b, "Undo")); },
         [](QLineEdit& b) { EXPECT_TRUE(testing::chooseFromContextMenu(&b, "Redo")); }},
    };
    const QString before = QStringLiteral("个性签名");
    const QString typed = QStringLiteral(" hello world");
    // The windows' own one-line box, with its keys and its context menu.
    OneLineBox box(nullptr);
    box.show();
    box.setFocus();
    for (const QString& written : {QStringLiteral("個性簽名"), QString()}) {
        for (const Route& route : routes) {
            SCOPED_TRACE(route.name);
            SCOPED_TRACE(written.isEmpty() ? "emptied" : "rewritten");
            box.setText(QString());
            testing::typeText(&box, before);  // typed, as a user would
            replaceWholeText(&box, written);
            box.end(false);
            QTest::keyClicks(&box, typed);
            ASSERT_EQ(box.text(), written + typed);
            route.undo(box);
            EXPECT_EQ(box.text(), written);
            route.undo(box);
            EXPECT_EQ(box.text(), before);
            route.redo(box);
            EXPECT_EQ(box.text(), written);
            route.redo(box);
            EXPECT_EQ(box.text(), written + typed);
        }
    }
}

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
