// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "converter/script_mapping.h"
#include "desktop/boxes/text_job.h"
#include "desktop/qt_text.h"
#include "desktop/window/wait_cursor.h"
#include "signature/signature_rules.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// The text copyText puts in the profile preview; it stays there until the box text next changes.
const QString kNotice = QStringLiteral("QQ签名已复制、请在QQ中粘贴");

// A signature long enough to go to traditional on a worker thread.
const QString kLong = QString(kSynchronousRewrite + 1, QChar(u'发'));

// Bound of the wait for that conversion (seconds of work in a sanitizer build).
constexpr int kConversionWait = 300'000;

using W = SignatureWindow;

// Controls are found by their object names. expectShown checks that the box and both previews hold
// the same text.
class SignatureWindowTest : public testing::WindowTest<SignatureWindow> {
  protected:
    QLineEdit* box() { return get<QLineEdit>(W::kBox); }
    QString caption(const char* name) { return get<QLabel>(name)->text(); }
    void expectShown(const QString& text) {
        EXPECT_EQ(box()->text(), text);
        EXPECT_EQ(caption(W::kChatPreview), text);
        EXPECT_EQ(caption(W::kProfilePreview), text);
    }
};

// Equal minimum and maximum sizes mean the window cannot be resized. Both previews are empty
// because the mirror is connected only after the initial text is set.
TEST_F(SignatureWindowTest, OpensWithTheDesignedContents) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ个性签名美化工具 BY ZIZODODA"));
    EXPECT_EQ(window.size(), QSize(372, 316));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(box()->text(), QStringLiteral("个性签名"));
    EXPECT_EQ(caption(W::kChatPreview), QString());
    EXPECT_EQ(caption(W::kProfilePreview), QString());
    EXPECT_EQ(window.focusWidget(), box());
}

TEST_F(SignatureWindowTest, TheBoxIsTheOnlyFocusStop) {
    testing::expectOnlyFocusStop(&window, box());
}

// clear() is a change, so both previews empty at once; each key click then mirrors the growing
// text.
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

// Each case sets the box, clicks once, and expects the result in the box and both previews. A
// second click must leave that result unchanged, since every rule, traditional included, changes
// nothing on its own output.
TEST_F(SignatureWindowTest, EachRestylingButtonRewritesTheWholeBox) {
    struct Case {
        const char* button;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {W::kAddSpaces, QStringLiteral("个性签名"), QStringLiteral("个 性 签 名")},
        {W::kAddSpaces, QStringLiteral("  a  b  "), QStringLiteral("a b")},
        {W::kAddSpaces, QStringLiteral("   "), QString()},
        {W::kAddSymbols, QStringLiteral("个性签名"), QStringLiteral("↗℡个性签名╰☆")},
        {W::kAddSymbols, QString(), QStringLiteral("↗℡╰☆")},
        {W::kToTraditional, QStringLiteral("QQ个人资料"), QStringLiteral("QQ個人資料")},
        {W::kToMartian, QStringLiteral("个性签名"), QStringLiteral("個悻签洺")},
        {W::kToMartian, QStringLiteral("个性签名\U0001F600"), QStringLiteral("個悻签洺\U0001F600")},
    };
    for (const Case& c : cases) {
        box()->setText(c.before);
        click(c.button);
        EXPECT_EQ(box()->text(), c.after) << c.button << " on " << c.before.toStdString();
        EXPECT_EQ(caption(W::kChatPreview), c.after) << c.button;
        EXPECT_EQ(caption(W::kProfilePreview), c.after) << c.button;
        click(c.button);  // a second click changes nothing
        EXPECT_EQ(box()->text(), c.after) << c.button << " twice";
    }
}

// Each whole-text write must be a single undo step, taken back both by Ctrl+Z and by the context
// menu's Undo; Redo then restores the written text.
TEST_F(SignatureWindowTest, EachRestylingAndClearIsOneStepThatUndoTakesBack) {
    struct Case {
        const char* button;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {W::kAddSpaces, QStringLiteral("个性签名"), QStringLiteral("个 性 签 名")},
        {W::kAddSymbols, QStringLiteral("个性签名"), QStringLiteral("↗℡个性签名╰☆")},
        {W::kToTraditional, QStringLiteral("QQ个人资料"), QStringLiteral("QQ個人資料")},
        {W::kToMartian, QStringLiteral("个性签名"), QStringLiteral("個悻签洺")},
        {W::kClear, QStringLiteral("个性签名"), QString()},
    };
    enum class Undo { Keys, Menu };
    for (const Case& c : cases) {
        for (Undo undo : {Undo::Keys, Undo::Menu}) {
            SCOPED_TRACE(c.button);
            SCOPED_TRACE(undo == Undo::Keys ? "Ctrl+Z" : "the context menu's Undo");
            box()->setText(c.before);
            click(c.button);
            expectShown(c.after);
            if (undo == Undo::Keys)
                QTest::keySequence(box(), QKeySequence::Undo);
            else
                ASSERT_TRUE(testing::chooseFromContextMenu(box(), "Undo"));
            expectShown(c.before);
            QTest::keySequence(box(), QKeySequence::Redo);
            expectShown(c.after);
        }
    }
}

// Typed text undoes back to the opening text. After the symbols and spaces clicks, one undo
// returns the framed text, and a second undo leaves it as it is.
TEST_F(SignatureWindowTest, TypingStaysUndoableAndOneWriteBackIsKept) {
    box()->selectAll();
    QTest::keyClicks(box(), QStringLiteral("x"));
    expectShown(QStringLiteral("x"));
    QTest::keySequence(box(), QKeySequence::Undo);
    expectShown(QStringLiteral("个性签名"));

    // Each restyling keeps one step back, the text before it.
    click(W::kAddSymbols);
    click(W::kAddSpaces);
    QTest::keySequence(box(), QKeySequence::Undo);
    expectShown(QStringLiteral("↗℡个性签名╰☆"));
    QTest::keySequence(box(), QKeySequence::Undo);
    expectShown(QStringLiteral("↗℡个性签名╰☆"));
}

// Trace: framing, then spacing splits the ornaments, then a second frame wraps them. Martian
// rewrites only 性 and 名, leaving the ornaments and 签.
TEST_F(SignatureWindowTest, ButtonsCombineInTheOrderClicked) {
    click(W::kAddSymbols);
    click(W::kAddSpaces);
    expectShown(QStringLiteral("↗ ℡ 个 性 签 名 ╰ ☆"));
    click(W::kAddSymbols);
    expectShown(QStringLiteral("↗℡↗ ℡ 个 性 签 名 ╰ ☆╰☆"));
    click(W::kToMartian);
    expectShown(QStringLiteral("↗℡↗ ℡ 個 悻 签 洺 ╰ ☆╰☆"));
}

// "QQ 2011" spaced is "Q Q 2 0 1 1": the existing space, padded to three, falls back to one. After
// the copy, the chat preview keeps the text while the profile preview shows the notice.
TEST_F(SignatureWindowTest, CopyNoticeStaysUntilTheTextChanges) {
    box()->setText(QStringLiteral("QQ 2011"));
    click(W::kAddSpaces);
    click(W::kCopy);
    EXPECT_EQ(desktop.clipboard, QStringList{QStringLiteral("Q Q 2 0 1 1")});
    EXPECT_EQ(caption(W::kChatPreview), QStringLiteral("Q Q 2 0 1 1"));
    EXPECT_EQ(caption(W::kProfilePreview), kNotice);

    // Restylings that leave the text as it is are no change: the notice stays.
    QSignalSpy changes(box(), &QLineEdit::textChanged);
    // None of these three clicks alters the text, so textChanged never fires and the mirror does
    // not overwrite the notice.
    click(W::kAddSpaces);
    click(W::kToTraditional);
    click(W::kToMartian);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(caption(W::kProfilePreview), kNotice);

    // Typing is a real change, so the mirror replaces the notice with the box text.
    QTest::keyClicks(box(), QStringLiteral("x"));
    EXPECT_EQ(caption(W::kProfilePreview), box()->text());

    // Add symbols writes the box once, with its final text: on a framed text that is no change.
    click(W::kAddSymbols);
    click(W::kCopy);
    click(W::kAddSymbols);
    EXPECT_EQ(box()->text(), QStringLiteral("↗℡Q Q 2 0 1 1x╰☆"));
    EXPECT_EQ(caption(W::kProfilePreview), kNotice);
}

// Copying an empty box still writes an empty string to the clipboard and shows the notice.
TEST_F(SignatureWindowTest, CopyOfTheEmptyBoxThenTypingOrClearing) {
    box()->clear();
    click(W::kCopy);
    EXPECT_EQ(desktop.clipboard, QStringList{QString()});
    EXPECT_EQ(caption(W::kProfilePreview), kNotice);
    QTest::keyClicks(box(), QStringLiteral("a"));
    expectShown(QStringLiteral("a"));

    // 清空 with the box empty already: no change to mirror, yet both previews end empty.
    box()->clear();
    click(W::kCopy);
    // The box is already empty, so clearing emits no change; only clearText's own resets remove
    // the notice.
    click(W::kClear);
    expectShown(QString());
    box()->setText(QStringLiteral("abc"));
    click(W::kClear);
    expectShown(QString());
}

// The link opens the site's root page and leaves the box and previews untouched.
TEST_F(SignatureWindowTest, LinkOpensTheHomePageAndChangesNothing) {
    click(W::kMore);
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example/")});
    EXPECT_EQ(box()->text(), QStringLiteral("个性签名"));
    EXPECT_EQ(caption(W::kProfilePreview), QString());
}

// Each text goes in by paste, is copied, framed, spaced and converted. Worked length for emoji, 签,
// emoji: framing gives 9 units in 7 characters. Spacing adds 6 spaces, making 15, which is 2 × 9 −
// 1 − 2.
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
        click(W::kCopy);
        EXPECT_EQ(desktop.clipboard.last(), c.text) << c.name;
        click(W::kAddSymbols);
        EXPECT_EQ(box()->text(), QStringLiteral("↗℡") + c.text + QStringLiteral("╰☆")) << c.name;
        click(W::kAddSpaces);
        // One space after each character but the last; an emoji is one character.
        EXPECT_EQ(box()->text().size(), 2 * (c.text.size() + 4) - 1 - c.text.count(emoji))
            << c.name;
        EXPECT_EQ(box()->text().count(emoji), c.text.count(emoji)) << c.name;
        click(W::kToMartian);
        click(W::kToTraditional);
        expectShown(box()->text());
        window.repaint();  // the previews paint a huge text without trouble
    }
}

// While the hold lasts, the test expects the box read-only, the wait cursor shown and the old text
// still displayed; the window must also still paint. Results are compared with == inside
// EXPECT_TRUE so that megabyte strings are not printed.
TEST_F(SignatureWindowTest, LongToTraditionalRunsBesideTheWindowAndWritesTheSameText) {
    box()->setText(kLong);
    {
        testing::WorkerHold hold;
        click(W::kToTraditional);
        EXPECT_TRUE(box()->isReadOnly());
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
        window.repaint();  // meanwhile the window paints
        expectShown(kLong);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box()->isReadOnly(); }, kConversionWait));
    EXPECT_TRUE(box()->text() ==
                qText(script::map(u16View(kLong), script::Direction::ToTraditional)));
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
    // Nothing of the conversion is left to deliver, and the window still answers.
    EXPECT_TRUE(testing::settle());
    click(W::kCopy);
    EXPECT_EQ(desktop.clipboard.size(), 1);
    EXPECT_TRUE(desktop.clipboard.last() == box()->text());
}

// Clicks made during the conversion are held and run in order once the result is written. The
// first copy therefore gets the traditional text, and the second gets its spaced form. The link is
// not held and opens at once.
TEST_F(SignatureWindowTest, ClicksDuringALongConversionCountInTheOrderTheyCame) {
    const QString traditional =
        qText(script::map(u16View(kLong), script::Direction::ToTraditional));
    const QString spaced = qText(signature::addSpaces(u16View(traditional)));
    box()->setText(kLong);
    {
        testing::WorkerHold hold;
        click(W::kToTraditional);
        click(W::kCopy);
        click(W::kAddSpaces);
        click(W::kCopy);
        click(W::kMore);  // the link acts at once
        EXPECT_EQ(desktop.opened.size(), 1);
        // Typing and pasting stay refused while the box is read-only.
        testing::typeText(box(), QStringLiteral("typed"));
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keySequence(box(), QKeySequence::Paste);
        expectShown(kLong);
        EXPECT_TRUE(desktop.clipboard.isEmpty());
    }
    // Done once the box is writable again: held clicks run as soon as the result is written.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box()->isReadOnly(); }, kConversionWait));
    EXPECT_TRUE(testing::settle());
    ASSERT_EQ(desktop.clipboard.size(), 2);
    EXPECT_TRUE(desktop.clipboard.first() == traditional);  // texts of megabytes: not printed
    EXPECT_TRUE(desktop.clipboard.last() == spaced);
    EXPECT_TRUE(box()->text() == spaced);
    EXPECT_EQ(caption(W::kProfilePreview), kNotice);
    // Ctrl+Z takes back only the last held step, the spacing, and leaves the traditional text.
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box()->text() == traditional);
}

// For each whole-text button, typing after its write must form a separate undo step, and the
// previews must follow each step.
TEST_F(SignatureWindowTest, TypingAfterAWholeTextButtonIsAStepOfItsOwn) {
    const testing::EditedBox edited{box(), box(), [this] { return box()->text(); }};
    for (const char* button :
         {W::kToTraditional, W::kAddSpaces, W::kAddSymbols, W::kToMartian, W::kClear}) {
        SCOPED_TRACE(button);
        testing::expectTypingAfterAWriteIsAStep(
            edited, QStringLiteral("个性签名"), [&] { click(button); },
            QStringLiteral(" hello world"));
        expectShown(box()->text());  // the previews follow every step
    }
}

// Records the cursor at each textChanged: setting the long text happens under the arrow, framing
// it under the wait cursor, then setting and framing the short text under the arrow. The arrow is
// back afterwards.
TEST_F(SignatureWindowTest, ALongRestylingShowsTheWaitCursorWhileItWrites) {
    std::vector<Qt::CursorShape> whileWriting;
    QObject::connect(box(), &QLineEdit::textChanged, &window,
                     [&] { whileWriting.push_back(window.cursor().shape()); });
    box()->setText(QString(kLongBoxWrite + 1, QChar(u'签')));
    click(W::kAddSymbols);
    box()->setText(QStringLiteral("签"));
    click(W::kAddSymbols);
    EXPECT_EQ(whileWriting, (std::vector<Qt::CursorShape>{Qt::ArrowCursor, Qt::WaitCursor,
                                                          Qt::ArrowCursor, Qt::ArrowCursor}));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

// The window is closed while its conversion is held, and the test waits until it is deleted.
// Waiting for the workers and then processing events lets any queued result arrive. The fake
// desktop must see no clipboard write.
TEST(SignatureWindowClosing, DuringALongConversionDropsTheResult) {
    testing::FakeDesktop desktop;
    QPointer<SignatureWindow> window(new SignatureWindow(desktop));
    showWindow(window);
    testing::control<QLineEdit>(window, W::kBox)->setText(kLong);
    {
        testing::WorkerHold hold;
        testing::clickAt(window, testing::centreOf(window, W::kToTraditional));
        window->close();  // a tool window is deleted when closed
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    }
    TextJob::workers().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(desktop.clipboard.isEmpty());
}

}  // namespace
}  // namespace tessly
