// SPDX-License-Identifier: GPL-3.0-or-later
#include "nickname/nickname_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using W = NicknameWindow;

class NicknameWindowTest : public testing::WindowTest<NicknameWindow> {
  protected:
    QLineEdit* box() { return get<QLineEdit>(W::kBox); }
    QString caption(const char* name) { return get<QLabel>(name)->text(); }
    // Clears and then types key by key, so the text passes through the box's byte limit like real
    // typing.
    void retype(const QString& text) {
        box()->clear();
        QTest::keyClicks(box(), text);
    }
};

// Before any generation each style label shows its numbered placeholder and the preview is empty.
TEST_F(NicknameWindowTest, OpensWithTheDesignedContents) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ网名美化工具"));
    EXPECT_EQ(window.size(), QSize(482, 337));
    EXPECT_EQ(box()->text(), QStringLiteral("我的网名"));
    EXPECT_EQ(window.focusWidget(), box());
    EXPECT_EQ(caption(W::kPreview), QString());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(caption(W::kStyles[i]), QStringLiteral("网名样式%1").arg(i + 1));
    }
}

// Generating fills the labels but never the preview; an emptied box still gets every frame, just
// with nothing inside.
TEST_F(NicknameWindowTest, GenerateFillsTheSixStylesAndLeavesThePreview) {
    click(W::kGenerate);
    EXPECT_EQ(caption(W::kStyles[0]), QStringLiteral("〓◇我的网名╰☆"));
    EXPECT_EQ(caption(W::kStyles[5]), QStringLiteral("^_^我的网名≈⊙"));
    EXPECT_EQ(caption(W::kPreview), QString());

    retype(QString());
    click(W::kGenerate);
    EXPECT_EQ(caption(W::kStyles[0]), QStringLiteral("〓◇╰☆"));
}

// The preview holds the text copied at click time: after retyping and generating again, the second
// label reads the new name, yet copying the preview still gives the old one.
TEST_F(NicknameWindowTest, PreviewKeepsACopyAcrossLaterGenerations) {
    click(W::kGenerate);
    click(W::kStyles[1]);
    EXPECT_EQ(caption(W::kPreview), QStringLiteral("╰☆我的网名＾★"));
    retype(QStringLiteral("abc"));
    click(W::kGenerate);
    EXPECT_EQ(caption(W::kStyles[1]), QStringLiteral("╰☆abc＾★"));
    click(W::kCopyOne);
    EXPECT_EQ(desktop.clipboard, QStringList{QStringLiteral("╰☆我的网名＾★")});
}

// With nothing previewed the clipboard receives one empty string rather than nothing.
TEST_F(NicknameWindowTest, CopyCurrentBeforeAnyPreviewCopiesTheEmptyText) {
    click(W::kCopyOne);
    EXPECT_EQ(desktop.clipboard, QStringList{QString()});
    click(W::kStyles[2]);  // before any generation the caption itself is previewed
    click(W::kCopyOne);
    EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("网名样式3"));
}

// Six lines joined by CR LF with none after the last, first as placeholders, then as styled text.
TEST_F(NicknameWindowTest, CopyAllJoinsTheSixCaptionsWithCrLf) {
    click(W::kCopyAll);
    EXPECT_EQ(desktop.clipboard.last(),
              QStringLiteral(
                  "网名样式1\r\n网名样式2\r\n网名样式3\r\n网名样式4\r\n网名样式5\r\n网名样式6"));
    // The spaces around the nickname survive into every style, since apply uses it whole.
    retype(QStringLiteral(" a "));
    click(W::kGenerate);
    click(W::kCopyAll);
    // The six styles in full, as code points: their look-alike characters are easy to mistype.
    EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("\u3013\u25C7 a \u2570\u2606\r\n"
                                                       "\u2570\u2606 a \uFF3E\u2605\r\n"
                                                       "\u2197\u007C\u007C a \u2121\u2198\u306E\r\n"
                                                       "\u006F\u03BF\u309E a \u006F\u03BF\u309E\r\n"
                                                       "\uFE36\u3123 a \u311C\uFE35\r\n"
                                                       "\u005E\u005F\u005E a \u2248\u2299"));
}

TEST_F(NicknameWindowTest, MoreNicknamesOpensTheHomePage) {
    click(W::kMore);
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/")});
}

// Each input is pasted rather than typed, so the 13-byte limit applies to a whole paste at once,
// including line breaks and a 10000-character string.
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
        // A loose bound of four local bytes for each of the 13 allowed, far below the pasted
        // 10000.
        EXPECT_LE(kept.toLocal8Bit().size(), 4 * 13);  // sanity: never the whole 10,000
        click(W::kGenerate);
        click(W::kStyles[0]);
        click(W::kCopyOne);
        // Whatever the box kept comes back exactly inside the first style's frame, so neither
        // generating nor copying alters it.
        EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("〓◇") + kept + QStringLiteral("╰☆"));
    }
}

}  // namespace
}  // namespace tessly
