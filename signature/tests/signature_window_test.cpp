// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "desktop/tests/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;

const QString kNotice = QStringLiteral("QQ签名已复制、请在QQ中粘贴");

class SignatureWindowTest : public ::testing::Test {
  protected:
    SignatureWindowTest() : window(desktop) {
        window.show();
        window.activateWindow();
    }

    QLineEdit* box() { return control<QLineEdit>(&window, "Text1"); }
    QString caption(const char* name) { return control<QLabel>(&window, name)->text(); }
    void click(const char* name) { clickAt(&window, centreOf(&window, name)); }
    void expectShown(const QString& text) {
        EXPECT_EQ(box()->text(), text);
        EXPECT_EQ(caption("Label1"), text);
        EXPECT_EQ(caption("Label2"), text);
    }

    testing::FakeDesktop desktop;
    Form5 window;
};

TEST_F(SignatureWindowTest, OpensWithTheDesignedContents) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ个性签名美化工具 BY ZIZODODA"));
    EXPECT_EQ(window.size(), QSize(372, 316));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(box()->text(), QStringLiteral("个性签名"));
    EXPECT_EQ(caption("Label1"), QString());
    EXPECT_EQ(caption("Label2"), QString());
    EXPECT_EQ(window.focusWidget(), box());
}

TEST_F(SignatureWindowTest, ControlsLieWhereTheSkinDrawsThem) {
    // The button row is named out of screen order: Label3, Label4, Label6, Label5.
    testing::expectPlacements(&window,
                              {{"Text1", {13, 111, 345, 14}},
                               {"Label1", {77, 21, 292, 12}},
                               {"Label2", {96, 200, 169, 36}},
                               {"Label3", {8, 136, 73, 33}},
                               {"Label4", {96, 136, 81, 33}},
                               {"Label6", {192, 136, 81, 33}},
                               {"Label5", {288, 136, 81, 33}},
                               {"Label7", {288, 184, 81, 33}},
                               {"Label8", {288, 232, 81, 33}},
                               {"Label9", {96, 288, 281, 33}}},
                              box());
}

TEST_F(SignatureWindowTest, TypingMirrorsEachChangeIntoBothPreviews) {
    box()->clear();
    expectShown(QString());
    for (const QString& expected :
         {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}) {
        QTest::keyClicks(box(), expected.right(1));
        expectShown(expected);
    }
    testing::typeText(box(), QStringLiteral("签名"));
    expectShown(QStringLiteral("abc签名"));
}

TEST_F(SignatureWindowTest, EachRestylingButtonRewritesTheWholeBox) {
    struct Case {
        const char* button;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {"Label3", QStringLiteral("个性签名"), QStringLiteral("个 性 签 名")},  // 加空格
        {"Label3", QStringLiteral("  a  b  "), QStringLiteral("a b")},
        {"Label3", QStringLiteral("   "), QString()},
        {"Label4", QStringLiteral("个性签名"), QStringLiteral("↗℡个性签名╰☆")},  // 加符号
        {"Label4", QString(), QStringLiteral("↗℡╰☆")},
        {"Label6", QStringLiteral("QQ个人资料"), QStringLiteral("QQ個人資料")},  // 转繁体
        {"Label5", QStringLiteral("个性签名"), QStringLiteral("個悻签洺")},      // 转火星
        {"Label5", QStringLiteral("个性签名\U0001F600"), QStringLiteral("個悻签洺\U0001F600")},
    };
    for (const Case& c : cases) {
        box()->setText(c.before);
        click(c.button);
        EXPECT_EQ(box()->text(), c.after) << c.button << " on " << c.before.toStdString();
        EXPECT_EQ(caption("Label1"), c.after) << c.button;
        EXPECT_EQ(caption("Label2"), c.after) << c.button;
        click(c.button);  // a second click changes nothing
        EXPECT_EQ(box()->text(), c.after) << c.button << " twice";
    }
}

TEST_F(SignatureWindowTest, ButtonsCombineInTheOrderClicked) {
    click("Label4");
    click("Label3");
    expectShown(QStringLiteral("↗ ℡ 个 性 签 名 ╰ ☆"));
    click("Label4");
    expectShown(QStringLiteral("↗℡↗ ℡ 个 性 签 名 ╰ ☆╰☆"));
    click("Label5");
    expectShown(QStringLiteral("↗℡↗ ℡ 個 悻 签 洺 ╰ ☆╰☆"));
}

TEST_F(SignatureWindowTest, CopyNoticeStaysUntilTheTextChanges) {
    box()->setText(QStringLiteral("QQ 2011"));
    click("Label3");
    click("Label7");  // 复制
    EXPECT_EQ(desktop.clipboard, QStringList{QStringLiteral("Q Q 2 0 1 1")});
    EXPECT_EQ(caption("Label1"), QStringLiteral("Q Q 2 0 1 1"));
    EXPECT_EQ(caption("Label2"), kNotice);

    // Restylings that leave the text as it is are no change: the notice stays.
    QSignalSpy changes(box(), &QLineEdit::textChanged);
    click("Label3");
    click("Label6");
    click("Label5");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(caption("Label2"), kNotice);

    QTest::keyClicks(box(), QStringLiteral("x"));
    EXPECT_EQ(caption("Label2"), box()->text());

    // Add symbols writes the box once, with its final text: on a framed text that is no change.
    click("Label4");
    click("Label7");
    click("Label4");
    EXPECT_EQ(box()->text(), QStringLiteral("↗℡Q Q 2 0 1 1x╰☆"));
    EXPECT_EQ(caption("Label2"), kNotice);
}

TEST_F(SignatureWindowTest, CopyOfTheEmptyBoxThenTypingOrClearing) {
    box()->clear();
    click("Label7");
    EXPECT_EQ(desktop.clipboard, QStringList{QString()});
    EXPECT_EQ(caption("Label2"), kNotice);
    QTest::keyClicks(box(), QStringLiteral("a"));
    expectShown(QStringLiteral("a"));

    // 清空 with the box empty already: no change to mirror, yet both previews end empty.
    box()->clear();
    click("Label7");
    click("Label8");
    expectShown(QString());
    box()->setText(QStringLiteral("abc"));
    click("Label8");
    expectShown(QString());
}

TEST_F(SignatureWindowTest, LinkOpensTheHomePageAndChangesNothing) {
    click("Label9");
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/")});
    EXPECT_EQ(box()->text(), QStringLiteral("个性签名"));
    EXPECT_EQ(caption("Label2"), QString());
}

TEST_F(SignatureWindowTest, HostileAndHugeTextsStayWhole) {
    const QString emoji = QString::fromUtf8("\U0001F600");
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {"lone surrogates", QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00)},
        {"emoji", emoji + QStringLiteral("签") + emoji},
        {"1 MB single line", QString(512 * 1024, QChar(u'签'))},
    };
    for (const Case& c : cases) {
        box()->clear();
        QApplication::clipboard()->setText(c.text);
        QTest::keySequence(box(), QKeySequence::Paste);
        ASSERT_EQ(box()->text(), c.text) << c.name;
        expectShown(c.text);
        click("Label7");
        EXPECT_EQ(desktop.clipboard.last(), c.text) << c.name;
        click("Label4");
        EXPECT_EQ(box()->text(), QStringLiteral("↗℡") + c.text + QStringLiteral("╰☆")) << c.name;
        click("Label3");
        // One space after each character but the last; an emoji is one character.
        EXPECT_EQ(box()->text().size(), 2 * (c.text.size() + 4) - 1 - c.text.count(emoji))
            << c.name;
        EXPECT_EQ(box()->text().count(emoji), c.text.count(emoji)) << c.name;
        click("Label5");
        click("Label6");
        expectShown(box()->text());
        window.repaint();  // the previews paint a huge text without trouble
    }
}

}  // namespace
}  // namespace tessly
