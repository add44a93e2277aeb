// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "converter/converter_window.h"
#include "couples/couples_window.h"
#include "group_names/group_names_window.h"
#include "nickname/nickname_window.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"
#include "symbols/symbols_window.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::FakeDesktop;

// Every text the window shows, control by control, but the copy sign's.
QStringList shownTexts(const QWidget* window) {
    // Entries come out in findChildren order, which is the same on each call, so two lists taken
    // from one window can be compared directly.
    QStringList texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // The sign is left out so that its appearance alone does not change the list taken after
        // the click.
        if (w->objectName() == QLatin1String(SkinnedWindow::kCopiedSign))
            continue;
        // Only labels, line edits and plain text boxes count, each entered as "name=text"; other
        // widgets are skipped.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts.append(w->objectName() + u'=' + label->text());
        else if (const auto* line = qobject_cast<const QLineEdit*>(w))
            texts.append(w->objectName() + u'=' + line->text());
        else if (const auto* box = qobject_cast<const QPlainTextEdit*>(w))
            texts.append(w->objectName() + u'=' + box->toPlainText());
    }
    return texts;
}

// Null when the window has never made a sign.
QLabel* copiedSign(QWidget* window) {
    return window->findChild<QLabel*>(QString::fromLatin1(SkinnedWindow::kCopiedSign));
}

// A factory, so that each case builds a new window around its own FakeDesktop.
template <class Window>
std::function<std::unique_ptr<QWidget>(FakeDesktop&)> make() {
    return [](FakeDesktop& desktop) { return std::make_unique<Window>(desktop); };
}

TEST(CopiedSignTest, ACopyThatSaysNothingShowsASignThatGoesByItself) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>(FakeDesktop&)> open;
        const char* copy;
        bool sign;  // false: the window tells of the copy in its own words
    };
    const Case cases[] = {
        {"nickname, copy current", make<NicknameWindow>(), NicknameWindow::kCopyOne, true},
        {"nickname, copy all", make<NicknameWindow>(), NicknameWindow::kCopyAll, true},
        {"profile art", make<ProfileArtWindow>(), ProfileArtWindow::kCopy, true},
        {"group names", make<GroupNamesWindow>(), GroupNamesWindow::kCopyAll, true},
        {"couples", make<CouplesWindow>(), CouplesWindow::kCopyAll, true},
        {"converter", make<ConverterWindow>(), ConverterWindow::kCopy, true},
        {"signature", make<SignatureWindow>(), SignatureWindow::kCopy, false},
        {"symbols", make<SymbolsWindow>(), SymbolsWindow::kCopy, false},
    };
    // A new desktop for each case means the clipboard count starts at zero every time.
    for (const Case& c : cases) {
        FakeDesktop desktop;
        const std::unique_ptr<QWidget> window = c.open(desktop);
        showWindow(window.get());
        // Clicks and geometry need a window that is actually on screen, so the case stops here if
        // it never is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << c.name;
        const QStringList before = shownTexts(window.get());
        const QRect button = testing::control<QWidget>(window.get(), c.copy)->geometry();
        testing::clickAt(window.get(), button.center());
        // One click must write to the clipboard exactly once.
        EXPECT_EQ(desktop.clipboard.size(), 1) << c.name;
        QLabel* sign = copiedSign(window.get());
        // Windows that report the copy themselves must never create the sign at all.
        if (!c.sign) {
            EXPECT_TRUE(sign == nullptr) << c.name;
            continue;
        }
        ASSERT_NE(sign, nullptr) << c.name;
        EXPECT_TRUE(sign->isVisible()) << c.name;
        EXPECT_EQ(sign->text(), QStringLiteral("\u2713 已复制")) << c.name;
        // Beside the button, whole inside the window, leaving the button and every text as they
        // were; a click on it reaches what lies under it.
        EXPECT_TRUE(window->rect().contains(sign->geometry())) << c.name;
        EXPECT_FALSE(sign->geometry().intersects(button)) << c.name;
        // The horizontal offset between the centres, plus the smaller vertical gap (sign above or
        // below), must not exceed the button's width. For example, with a button 81 wide, centres
        // 10 apart and a 5 pixel gap: 15 ≤ 81.
        EXPECT_LE(std::abs(sign->geometry().center().x() - button.center().x()) +
                      std::min(std::abs(sign->geometry().bottom() - button.top()),
                               std::abs(sign->geometry().top() - button.bottom())),
                  button.width())
            << c.name;
        EXPECT_EQ(shownTexts(window.get()), before) << c.name;
        // childAt skips widgets that let mouse events pass through, so the sign must not be what a
        // click at its own centre finds.
        EXPECT_NE(window->childAt(sign->geometry().center()), sign) << c.name;
        // The sign must hide by itself, within ten times its set duration.
        EXPECT_TRUE(QTest::qWaitFor([sign] { return !sign->isVisible(); },
                                    10 * SkinnedWindow::kCopiedSignMs))
            << c.name;
        // Hiding the sign must not write to the clipboard a second time.
        EXPECT_EQ(desktop.clipboard.size(), 1) << c.name;
        // At rest, the window still answers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Pending deletions and events are run first, so the window is checked only after the
        // sign's work is over.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible()) << c.name;
    }
}

}  // namespace
}  // namespace tessly
