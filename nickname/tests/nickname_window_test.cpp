// SPDX-License-Identifier: GPL-3.0-or-later
#include "nickname/nickname_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "desktop/tests/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;

class NicknameWindowTest : public ::testing::Test {
  protected:
    NicknameWindowTest() : window(desktop) { window.show(); }

    QLineEdit* box() { return control<QLineEdit>(&window, "Text1"); }
    QString caption(const char* name) { return control<QLabel>(&window, name)->text(); }
    void click(const char* name) { clickAt(&window, centreOf(&window, name)); }
    void retype(const QString& text) {
        box()->clear();
        QTest::keyClicks(box(), text);
    }

    testing::FakeDesktop desktop;
    Form4 window;
};

constexpr const char* kStyleLabels[] = {"Label11", "Label12", "Label13",
                                        "Label14", "Label15", "Label16"};

TEST_F(NicknameWindowTest, OpensWithTheDesignedContents) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ网名美化工具"));
    EXPECT_EQ(window.size(), QSize(482, 337));
    EXPECT_EQ(box()->text(), QStringLiteral("我的网名"));
    EXPECT_EQ(window.focusWidget(), box());
    EXPECT_EQ(caption("Label1"), QString());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(caption(kStyleLabels[i]), QStringLiteral("网名样式%1").arg(i + 1));
    }
}

TEST_F(NicknameWindowTest, GenerateFillsTheSixStylesAndLeavesThePreview) {
    click("Label2");
    EXPECT_EQ(caption("Label11"), QStringLiteral("〓◇我的网名╰☆"));
    EXPECT_EQ(caption("Label16"), QStringLiteral("^_^我的网名≈⊙"));
    EXPECT_EQ(caption("Label1"), QString());

    retype(QString());
    click("Label2");
    EXPECT_EQ(caption("Label11"), QStringLiteral("〓◇╰☆"));
}

TEST_F(NicknameWindowTest, PreviewKeepsACopyAcrossLaterGenerations) {
    click("Label2");
    click("Label12");
    EXPECT_EQ(caption("Label1"), QStringLiteral("╰☆我的网名＾★"));
    retype(QStringLiteral("abc"));
    click("Label2");
    EXPECT_EQ(caption("Label12"), QStringLiteral("╰☆abc＾★"));
    click("Label4");
    EXPECT_EQ(desktop.clipboard, QStringList{QStringLiteral("╰☆我的网名＾★")});
}

TEST_F(NicknameWindowTest, CopyCurrentBeforeAnyPreviewCopiesTheEmptyText) {
    click("Label4");
    EXPECT_EQ(desktop.clipboard, QStringList{QString()});
    click("Label13");  // before any generation the caption itself is previewed
    click("Label4");
    EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("网名样式3"));
}

TEST_F(NicknameWindowTest, CopyAllJoinsTheSixCaptionsWithCrLf) {
    click("Label3");
    EXPECT_EQ(desktop.clipboard.last(),
              QStringLiteral(
                  "网名样式1\r\n网名样式2\r\n网名样式3\r\n网名样式4\r\n网名样式5\r\n网名样式6"));
    retype(QStringLiteral(" a "));
    click("Label2");
    click("Label3");
    EXPECT_EQ(desktop.clipboard.last(),
              QStringLiteral(
                  "〓◇ a ╰☆\r\n╰☆ a ＾★\r\n↗|| a ℡↘の\r\noοゞ a oοゞ\r\n︶ㄣ a ㄜ︵\r\n^_^ a ≈⊙"));
}

TEST_F(NicknameWindowTest, MoreNicknamesOpensTheHomePage) {
    click("Label5");
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/")});
}

TEST_F(NicknameWindowTest, HostileInputNeverBreaksTheLimitOrTheCopy) {
    // Control characters, right-to-left text, emoji, CR LF and a huge paste.
    const QString inputs[] = {QStringLiteral("\u0001\u0007\t"), QStringLiteral("\u202Eשלום"),
                              QString::fromUtf8("\U0001F600\U0001F601"), QStringLiteral("a\r\nb"),
                              QString(10000, QChar(u'x'))};
    for (const QString& input : inputs) {
        box()->clear();
        QApplication::clipboard()->setText(input);
        QTest::keySequence(box(), QKeySequence::Paste);
        const QString kept = box()->text();
        EXPECT_LE(kept.toLocal8Bit().size(), 4 * 13);  // sanity: never the whole 10,000
        click("Label2");
        click("Label11");
        click("Label4");
        EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("〓◇") + kept + QStringLiteral("╰☆"));
    }
}

}  // namespace
}  // namespace tessly
