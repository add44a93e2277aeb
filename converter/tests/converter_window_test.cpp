// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/converter_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/launcher_window.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/boxes/text_job.h"
#include "desktop/qt_text.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;

// The box's opening text: the tests expect it selected at first, restored by Undo after typing
// over it, copied by a Copy before any edit, and kept by the site link and by hiding.
const QString kPrompt = QStringLiteral("请输入需要转换的文字");

// Lines of Chinese, long enough to be mapped on a worker thread.
QString longText() {
    const QString line =
        QStringLiteral("头发干了，国家发展，电脑网络，简体中文转换为繁体中文。\r\n");
    // Whole lines are appended until the size passes kSynchronousRewrite, so the text overshoots
    // that bound by less than one line and always ends in "\r\n".
    QString text;
    while (text.size() <= kSynchronousRewrite)
        text += line;
    return text;
}

// The expected text for a conversion, computed by calling script::map directly on the QString's
// UTF-16 units; long texts are compared with this rather than with literal strings of megabytes.
QString mapped(const QString& text, script::Direction direction) {
    return qText(script::map(u16View(text), direction));
}

// Bound of the wait for a long conversion: the word-by-word mapping of 8 MB takes seconds, many
// more in a sanitizer build.
constexpr int kConversionWait = 300'000;

using W = ConverterWindow;

// The fixture supplies `window`, `desktop`, `click`, `get` and `showWindow`; `desktop.clipboard`
// collects what the window's Copy button copies and `desktop.opened` the links it opens.
class ConverterWindowTest : public testing::WindowTest<ConverterWindow> {
  protected:
    CrLfTextBox* box() { return get<CrLfTextBox>(W::kBox); }
    bool wholeTextSelected() {
        const QTextCursor cursor = box()->textCursor();
        // characterCount counts the document's closing paragraph separator, so a selection of the
        // whole text ends one short of it.
        return cursor.selectionStart() == 0 &&
               cursor.selectionEnd() == box()->document()->characterCount() - 1;
    }
    // Clicks a conversion button and waits until its result is written (a long text maps on a
    // worker thread, the box read-only meanwhile).
    void convert(const char* button) {
        click(button);
        // Read-only is the box's busy state, so its ending marks the result as written; the wait
        // bound only matters when a conversion hangs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box()->isReadOnly(); }, kConversionWait));
    }
    // Collapses the selection to a caret after the first character, so that a whole-text selection
    // seen afterwards must come from the code under test; the text must be at least one character
    // long.
    void deselect() {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(1);
        box()->setTextCursor(cursor);
    }
};

TEST_F(ConverterWindowTest, IsAFramelessFixedWindow) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("繁体字转换器 BY ZIZODODA"));
    // Equal minimum and maximum sizes are what make the window fixed: it cannot be resized by the
    // user.
    EXPECT_EQ(window.size(), QSize(642, 450));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(ConverterWindowTest, TheBoxIsTheOnlyFocusStopAndShowsItsScrollBarAlways) {
    testing::expectOnlyFocusStop(&window, box());
    EXPECT_EQ(box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The box starts writable; tests below treat read-only as the sign of a conversion in
    // progress.
    EXPECT_FALSE(box()->isReadOnly());
}

TEST_F(ConverterWindowTest, OpensWithThePromptWhollySelectedSoTypingReplacesIt) {
    EXPECT_EQ(box()->text(), kPrompt);
    // The prompt is selected and focused at once, so the first keystrokes replace it without a
    // click.
    EXPECT_EQ(window.focusWidget(), box());
    EXPECT_TRUE(wholeTextSelected());
    QTest::keyClicks(box(), QStringLiteral("abc"));
    EXPECT_EQ(box()->text(), QStringLiteral("abc"));
}

TEST_F(ConverterWindowTest, GainingTheFocusSelectsTheWholeTextButNotBackFromItsMenu) {
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        bool selectsAll;
    };
    // Every focus reason selects the whole text except PopupFocusReason, which is what the box
    // gets back when its own context menu closes; selecting then would undo the user's selection
    // before a Copy or Cut.
    const Case cases[] = {
        {"tab", Qt::TabFocusReason, true},
        {"backtab", Qt::BacktabFocusReason, true},
        {"a click from elsewhere", Qt::MouseFocusReason, true},
        {"the window activated again", Qt::ActiveWindowFocusReason, true},
        {"a shortcut", Qt::ShortcutFocusReason, true},
        {"the program", Qt::OtherFocusReason, true},
        {"back from a popup", Qt::PopupFocusReason, false},
    };
    for (const Case& c : cases) {
        // Each case resets the text, collapses the selection and removes focus first, so the
        // selection seen afterwards comes only from this case's setFocus.
        box()->setText(QStringLiteral("一\r\n二\r\n"));
        deselect();
        box()->clearFocus();
        box()->setFocus(c.reason);
        EXPECT_EQ(wholeTextSelected(), c.selectsAll) << c.name;
    }
}

TEST_F(ConverterWindowTest, TheContextMenuActsOnTheSelectedPart) {
    struct Case {
        const char* action;
        QString clipboardBefore;
        QString boxAfter;
        QString clipboardAfter;
    };
    const Case cases[] = {
        {"Delete", QStringLiteral("x"), QStringLiteral("hello "), QStringLiteral("x")},
        {"Cut", QStringLiteral("x"), QStringLiteral("hello "), QStringLiteral("world")},
        {"Copy", QStringLiteral("x"), QStringLiteral("hello world"), QStringLiteral("world")},
        {"Paste", QStringLiteral("there"), QStringLiteral("hello there"), QStringLiteral("there")},
    };
    for (const Case& c : cases) {
        box()->setText(QStringLiteral("hello world"));
        QTextCursor cursor = box()->textCursor();
        // Positions 6 to 11 select "world" in "hello world": Delete and Cut leave "hello ", Copy
        // leaves the box alone, and Paste replaces just the selected word.
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
        QApplication::clipboard()->setText(c.clipboardBefore);

        ASSERT_TRUE(testing::chooseFromContextMenu(box()->viewport(), c.action)) << c.action;
        EXPECT_EQ(box()->text(), c.boxAfter) << c.action;
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter) << c.action;
        // The menu closing must hand focus back to the box, so each action is checked for it too.
        EXPECT_EQ(window.focusWidget(), box()) << c.action;
    }
}

TEST_F(ConverterWindowTest, CharacterCodeOneSelectsAllAndInsertsNothing) {
    box()->setText(QStringLiteral("简体\r\n中文"));
    deselect();
    // Code 1 alone, as a keyboard or input method may send it: only the handler selects here.
    QKeyEvent code1(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(1)));
    QApplication::sendEvent(box(), &code1);
    EXPECT_TRUE(wholeTextSelected());
    EXPECT_EQ(box()->text(), QStringLiteral("简体\r\n中文"));

    deselect();
    // Ctrl+A is checked separately afterwards, so both routes are seen to select the same range.
    QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(wholeTextSelected());
    EXPECT_EQ(box()->text(), QStringLiteral("简体\r\n中文"));
}

TEST_F(ConverterWindowTest, ConversionButtonsRewriteTheWholeBox) {
    struct Case {
        const char* name;
        const char* button;
        QString before;
        QString after;
    };
    // Plain click, not convert: these short texts are expected written before click returns. The
    // cases cover empty text, text without Chinese, CRLF line breaks including a final one, and an
    // emoji surrogate pair that must survive untouched.
    const Case cases[] = {
        {"to simplified", W::kToSimplified, QStringLiteral("簡體中文"), QStringLiteral("简体中文")},
        {"to traditional", W::kToTraditional, QStringLiteral("简体中文"),
         QStringLiteral("簡體中文")},
        {"empty to simplified", W::kToSimplified, QString(), QString()},
        {"empty to traditional", W::kToTraditional, QString(), QString()},
        {"no chinese, line breaks kept", W::kToTraditional, QStringLiteral("QQ 2011\r\n\r\nhi\r\n"),
         QStringLiteral("QQ 2011\r\n\r\nhi\r\n")},
        {"lines and the final line break kept", W::kToTraditional,
         QStringLiteral("国家\r\n\r\n个人资料\r\n"), QStringLiteral("國家\r\n\r\n個人資料\r\n")},
        {"and back", W::kToSimplified, QStringLiteral("國家\r\n\r\n個人資料\r\n"),
         QStringLiteral("国家\r\n\r\n个人资料\r\n")},
        {"emoji kept", W::kToSimplified, QString::fromUtf8("中\U0001F600"),
         QString::fromUtf8("中\U0001F600")},
    };
    for (const Case& c : cases) {
        box()->setText(c.before);
        click(c.button);
        EXPECT_EQ(box()->text(), c.after) << c.name;
    }
}

TEST_F(ConverterWindowTest, EachWholeTextButtonIsOneStepThatUndoTakesBack) {
    // Converting back would not do: 頭髮 to simplified and back is not always 頭髮 again.
    struct Case {
        const char* button;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {W::kToSimplified, QStringLiteral("頭髮\r\n乾杯"), QStringLiteral("头发\r\n干杯")},
        {W::kToTraditional, QStringLiteral("国家\r\n\r\n个人资料\r\n"),
         QStringLiteral("國家\r\n\r\n個人資料\r\n")},
        {W::kClear, QStringLiteral("一\r\n二\r\n"), QString()},
    };
    // Each case is undone both by the key sequence and by the context menu, then redone, to show a
    // whole-text write is a single undo step either way.
    enum class Undo { Keys, Menu };
    for (const Case& c : cases) {
        for (Undo undo : {Undo::Keys, Undo::Menu}) {
            SCOPED_TRACE(c.button);
            SCOPED_TRACE(undo == Undo::Keys ? "Ctrl+Z" : "the context menu's Undo");
            box()->setText(c.before);
            click(c.button);
            ASSERT_EQ(box()->text(), c.after);
            if (undo == Undo::Keys)
                QTest::keySequence(box(), QKeySequence::Undo);
            else
                ASSERT_TRUE(testing::chooseFromContextMenu(box()->viewport(), "Undo"));
            EXPECT_EQ(box()->text(), c.before);
            QTest::keySequence(box(), QKeySequence::Redo);
            EXPECT_EQ(box()->text(), c.after);
        }
    }
}

TEST_F(ConverterWindowTest, TypingOverTheSelectionStaysUndoableAndOneWriteBackIsKept) {
    // The prompt is selected when the window opens: typing replaces it, and Undo brings it back.
    QTest::keyClicks(box(), QStringLiteral("x"));
    ASSERT_EQ(box()->text(), QStringLiteral("x"));
    QTest::keySequence(box(), QKeySequence::Undo);
    EXPECT_EQ(box()->text(), kPrompt);

    // Each whole-text write keeps one step back, the text before it.
    box()->setText(QStringLiteral("国"));
    // 国 becomes 國, then 清空 empties the box; the first Undo brings back 國, and the second leaves 國,
    // so only one step back is kept after a whole-text write.
    click(W::kToTraditional);
    click(W::kClear);
    QTest::keySequence(box(), QKeySequence::Undo);
    EXPECT_EQ(box()->text(), QStringLiteral("國"));
    QTest::keySequence(box(), QKeySequence::Undo);
    EXPECT_EQ(box()->text(), QStringLiteral("國"));

    // A button that changes nothing adds no step: Undo still takes 清空 back.
    click(W::kClear);
    box()->setText(QStringLiteral("abc"));
    click(W::kClear);
    click(W::kToTraditional);
    QTest::keySequence(box(), QKeySequence::Undo);
    EXPECT_EQ(box()->text(), QStringLiteral("abc"));
}

TEST_F(ConverterWindowTest, TypingAfterAWholeTextButtonIsAStepOfItsOwn) {
    struct Case {
        const char* button;
        QString before;
    };
    const Case cases[] = {
        {W::kToTraditional, QStringLiteral("头发 国家")},
        {W::kToSimplified, QStringLiteral("頭髮 國家")},
        {W::kClear, QStringLiteral("一 二")},
    };
    // EditedBox bundles the box, the widget that takes the context menu, and how to read the text,
    // for the shared helper that checks typing after a write undoes on its own.
    const testing::EditedBox edited{box(), box()->viewport(), [this] { return box()->text(); }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        testing::expectTypingAfterAWriteIsAStep(
            edited, c.before, [&] { click(c.button); }, QStringLiteral(" hello world"));
    }
}

TEST_F(ConverterWindowTest, CopyPutsTheBoxTextOnTheClipboardAsItIs) {
    // Nothing edited yet, so this first Copy puts the prompt on the clipboard; the last one, after
    // 清空, copies an empty string, and all three are recorded in order.
    click(W::kCopy);
    box()->setText(QStringLiteral("一\r\n二\r\n"));
    click(W::kCopy);
    click(W::kClear);
    click(W::kCopy);
    EXPECT_EQ(desktop.clipboard, (QStringList{kPrompt, QStringLiteral("一\r\n二\r\n"), QString()}));
    EXPECT_EQ(box()->text(), QString());
}

TEST_F(ConverterWindowTest, SiteLinkOpensTheHomePageAndKeepsTheText) {
    click(W::kSite);
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://zizododa.example")});
    EXPECT_EQ(box()->text(), kPrompt);
}

TEST_F(ConverterWindowTest, MinimiseGlyphMinimisesAndShowingRestores) {
    click(W::kMinimise);
    EXPECT_TRUE(window.isMinimized());
    showWindow(&window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ConverterWindowTest, HugeAndHostileTextsSurvive) {
    QString lines;
    // Each line is 2047 double-byte characters plus CRLF: 2047 × 2 + 2 = 4096 bytes, and 2048
    // lines make 8 MiB. The single line is 512 × 1024 characters × 2 bytes = 1 MiB.
    for (int i = 0; i < 2048; ++i)
        lines += QString(2047, QChar(u'国')) + QStringLiteral("\r\n");  // 8 MiB in the code page
    struct Case {
        const char* name;
        QString text;
        QString traditional;
    };
    const Case cases[] = {
        {"8 MB of lines", lines, QString(lines).replace(QChar(u'国'), QChar(u'國'))},
        {"1 MB single line", QString(512 * 1024, QChar(u'国')), QString(512 * 1024, QChar(u'國'))},
        {"nul", QStringLiteral("国") + QChar(0) + QStringLiteral("x"),
         QStringLiteral("國") + QChar(0) + QStringLiteral("x")},
        {"lone surrogates", QString(QChar(0xDC00)) + QStringLiteral("国") + QChar(0xD800),
         QString(QChar(0xDC00)) + QStringLiteral("國") + QChar(0xD800)},
    };
    for (const Case& c : cases) {
        // Pasting over the selection puts the text in through the clipboard as a user would; the
        // Copy check then shows NUL and lone surrogates come back out unchanged.
        box()->selectAll();
        QApplication::clipboard()->setText(c.text);
        QTest::keySequence(box(), QKeySequence::Paste);
        ASSERT_EQ(box()->text(), c.text) << c.name;
        click(W::kCopy);
        EXPECT_EQ(desktop.clipboard.last(), c.text) << c.name;
        convert(W::kToTraditional);
        EXPECT_EQ(box()->text(), c.traditional) << c.name;
        convert(W::kToSimplified);
        EXPECT_EQ(box()->text(), QString(c.traditional).replace(QChar(u'國'), QChar(u'国')))
            << c.name;
        // Two conversions ran, yet one Undo lands on the traditional text: each conversion kept
        // one step back, the text before it.
        QTest::keySequence(box(), QKeySequence::Undo);
        EXPECT_EQ(box()->text(), c.traditional) << c.name;
    }
}

TEST_F(ConverterWindowTest, LongConversionLeavesTheWindowAnsweringAndWritesTheSameText) {
    const QString text = longText();
    box()->setText(text);
    // While the hold lives, the conversion cannot finish, so the test can see the busy state: old
    // text, read-only box, wait cursor.
    testing::WorkerHold hold;  // the conversion waits until the test has looked
    click(W::kToTraditional);
    EXPECT_EQ(box()->text(), text);
    EXPECT_TRUE(box()->isReadOnly());
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);

    // The window answers meanwhile: timers fire, it paints.
    int ticks = 0;
    QTimer timer;
    timer.callOnTimeout([&] { ++ticks; });
    // Three timeouts of a 1 ms timer can only fire if the event loop keeps running while the
    // conversion waits.
    timer.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
    window.repaint();
    EXPECT_EQ(box()->text(), text);

    hold.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box()->isReadOnly(); }, kConversionWait));
    EXPECT_EQ(box()->text(), mapped(text, script::Direction::ToTraditional));
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);

    // And back, on a worker again, to what the mapping gives at once.
    convert(W::kToSimplified);
    EXPECT_EQ(box()->text(), mapped(mapped(text, script::Direction::ToTraditional),
                                    script::Direction::ToSimplified));

    // Nothing of the two conversions is left to deliver, and the window still answers.
    EXPECT_TRUE(testing::settle());
    click(W::kCopy);
    EXPECT_EQ(desktop.clipboard, QStringList{box()->text()});
}

TEST_F(ConverterWindowTest, ClicksDuringALongConversionCountInTheOrderTheyCame) {
    const QString text = longText();
    const QString traditional = mapped(text, script::Direction::ToTraditional);
    const QString backAgain = mapped(traditional, script::Direction::ToSimplified);
    struct Case {
        const char* name;
        std::vector<const char*> clicksMeanwhile;
        QStringList clipboard;
        QString box;
        QString afterUndo;  // one Ctrl+Z after it all
    };
    // Clicks made while the box is busy run after the result is written, in click order: a Copy
    // then sees the traditional text, and 清空 or a second conversion acts on it, so one Undo
    // returns to the traditional text.
    const Case cases[] = {
        {"copy, then clear", {W::kCopy, W::kClear}, {traditional}, QString(), traditional},
        {"back again, then copy",
         {W::kToSimplified, W::kCopy},
         {backAgain},
         backAgain,
         traditional},
        {"copy, back again, copy",
         {W::kCopy, W::kToSimplified, W::kCopy},
         {traditional, backAgain},
         backAgain,
         traditional},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.clipboard.clear();
        box()->setText(text);
        {
            testing::WorkerHold hold;  // the conversion waits until every click has come
            click(W::kToTraditional);
            for (const char* button : c.clicksMeanwhile)
                click(button);
            // Typing and pasting stay refused while the box is read-only.
            testing::typeText(box(), QStringLiteral("typed"));
            QApplication::clipboard()->setText(QStringLiteral("pasted"));
            QTest::keySequence(box(), QKeySequence::Paste);
            EXPECT_TRUE(box()->isReadOnly());
            EXPECT_EQ(box()->text(), text);
            EXPECT_TRUE(desktop.clipboard.isEmpty());
        }
        // Done once the box is writable again: held clicks run as soon as a result is written.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box()->isReadOnly(); }, kConversionWait));
        EXPECT_TRUE(testing::settle());
        ASSERT_EQ(desktop.clipboard.size(), c.clipboard.size());
        EXPECT_TRUE(desktop.clipboard == c.clipboard);  // texts of megabytes: not printed
        EXPECT_TRUE(box()->text() == c.box);
        QTest::keySequence(box(), QKeySequence::Undo);
        EXPECT_TRUE(box()->text() == c.afterUndo);
    }
}

TEST_F(ConverterWindowTest, TheWindowsOwnButtonsActAtOnceDuringALongConversion) {
    const QString text = longText();
    box()->setText(text);
    {
        testing::WorkerHold hold;
        click(W::kToTraditional);
        // The site link, minimise and the × glyph act at once while the box is read-only; only
        // box-editing buttons wait for the result.
        click(W::kSite);
        EXPECT_EQ(desktop.opened.size(), 1);
        click(W::kMinimise);
        EXPECT_TRUE(window.isMinimized());
        showWindow(&window);
        // Hiding the window does not cancel the worker: the result still reaches the box, as the
        // final check shows.
        clickAt(&window, {627, 19});  // the inside part of ×
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(box()->isReadOnly());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box()->isReadOnly(); }, kConversionWait));
    EXPECT_TRUE(testing::settle());
    EXPECT_TRUE(box()->text() == mapped(text, script::Direction::ToTraditional));
}

// Through the launcher, as the user reaches the converter.
class ConverterFromLauncherTest : public ::testing::Test {
  protected:
    // The launcher is built on the test's fake desktop, so links and clipboard writes from either
    // window are recorded there.
    ConverterFromLauncherTest() : launcher(desktop) { launcher.show(); }

    // Clicks "繁体字转换"; the one converter there is, or null.
    ConverterWindow* open() {
        clickAt(&launcher, centreOf(&launcher, LauncherWindow::kConverter));
        ConverterWindow* converter = nullptr;
        // Searches all top-level widgets so a second ConverterWindow, created instead of reusing
        // the first, fails the test.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<ConverterWindow*>(w)) {
                EXPECT_EQ(converter, nullptr) << "two converters";
                converter = found;
            }
        }
        return converter;
    }

    // Declared before `launcher`: members are built in declaration order, and the launcher's
    // constructor is handed this object.
    testing::FakeDesktop desktop;
    LauncherWindow launcher;
};

// Either way of closing: the × glyph, or the window manager's close (its button, Alt+F4), which
// reaches the window as a close event.
struct CloseWay {
    const char* name;
    void (*close)(ConverterWindow*);
};
// Both ways are run by each launcher test below, so hiding on close is checked for the glyph and
// for a close event alike.
const CloseWay kCloseWays[] = {
    {"the close glyph",
     [](ConverterWindow* c) {
         clickAt(c, {627, 19});
     }},  // × reaches past
    {"the window manager's close", [](ConverterWindow* c) { c->close(); }},
};

TEST_F(ConverterFromLauncherTest, AnyCloseHidesAndTheLauncherShowsTheSameText) {
    for (const CloseWay& way : kCloseWays) {
        SCOPED_TRACE(way.name);
        ConverterWindow* converter = open();
        ASSERT_NE(converter, nullptr);
        // QPointer turns null if the window is deleted, so the check below shows closing hides the
        // converter rather than destroying it.
        QPointer<ConverterWindow> watched(converter);
        auto* box = control<CrLfTextBox>(converter, W::kBox);
        box->setText(QStringLiteral("一\r\n二"));
        way.close(converter);
        EXPECT_FALSE(converter->isVisible());
        EXPECT_TRUE(testing::settle());
        ASSERT_FALSE(watched.isNull());
        // Reopening from the launcher must give back the same object with its text, not a new
        // window with the prompt.
        EXPECT_EQ(open(), converter);
        EXPECT_TRUE(converter->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("一\r\n二"));

        // 清空 is for good: hiding and showing again does not bring the prompt back.
        clickAt(converter, centreOf(converter, W::kClear));
        way.close(converter);
        EXPECT_EQ(open(), converter);
        EXPECT_EQ(box->text(), QString());
    }
}

TEST_F(ConverterFromLauncherTest, ClosedDuringALongConversionTheResultIsKept) {
    const QString text = longText();
    for (const CloseWay& way : kCloseWays) {
        SCOPED_TRACE(way.name);
        ConverterWindow* converter = open();
        ASSERT_NE(converter, nullptr);
        auto* box = control<CrLfTextBox>(converter, W::kBox);
        box->setText(text);
        {
            // Hidden: the result is written all the same, and shows when the window comes back.
            testing::WorkerHold hold;
            // The click goes through the window's own geometry, as a user's would, and the window
            // is closed while the worker is held.
            clickAt(converter, centreOf(converter, W::kToTraditional));
            way.close(converter);
            EXPECT_FALSE(converter->isVisible());
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isReadOnly(); }, kConversionWait));
        EXPECT_TRUE(testing::settle());
        EXPECT_EQ(open(), converter);
        // The hidden window still received the result, and reopening shows it.
        EXPECT_TRUE(box->text() == mapped(text, script::Direction::ToTraditional));
    }
}

TEST_F(ConverterFromLauncherTest, ClosingTheLauncherBringsMinimisedToolsBack) {
    ConverterWindow* converter = open();
    ASSERT_NE(converter, nullptr);
    auto* box = control<CrLfTextBox>(converter, W::kBox);
    box->setText(QStringLiteral("一\r\n二"));
    clickAt(converter, centreOf(converter, W::kMinimise));
    ASSERT_TRUE(converter->isMinimized());
    // Queued so that it runs inside the event loop eventLoopEnds waits on: closing the launcher
    // must restore the minimised converter with its text, and the converter's own close, queued
    // last, lets the loop end.
    QTimer::singleShot(0, &launcher, [&] {
        launcher.close();
        // Back on screen with its text, and the program goes on while it is there.
        EXPECT_FALSE(converter->isMinimized());
        EXPECT_TRUE(converter->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("一\r\n二"));
        QTimer::singleShot(0, converter, [converter] { converter->close(); });
    });
    EXPECT_TRUE(testing::eventLoopEnds());
}

// The launcher closes first and must leave the converter shown; clicking the × glyph then hides
// the last window, after which the event loop must end even though the converter still exists.
TEST_F(ConverterFromLauncherTest, ProgramEndsWhenOnlyTheHiddenConverterIsLeft) {
    ConverterWindow* converter = open();
    ASSERT_NE(converter, nullptr);
    QTimer::singleShot(0, &launcher, [&] { launcher.close(); });
    QTimer::singleShot(0, converter, [converter] {
        EXPECT_TRUE(converter->isVisible());  // the launcher's closing left it alone
        clickAt(converter, {627, 19});
    });
    EXPECT_TRUE(testing::eventLoopEnds());
}

}  // namespace
}  // namespace tessly
