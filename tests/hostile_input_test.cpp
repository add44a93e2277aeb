// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile text through the windows as a user pastes it: nothing crashes, and what was pasted is
// what is copied, apart from the boxes' own rules (a multi-line box reads any line break back as
// CR LF). And whatever the boxes hold, the only pages ever opened are the site's fixed ones.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/launcher_window.h"
#include "converter/converter_window.h"
#include "couples/couples_window.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/services/site.h"
#include "desktop/window/hot_spot.h"
#include "group_names/group_names_window.h"
#include "nickname/nickname_window.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"
#include "symbols/symbols_window.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;

struct Hostile {
    const char* name;
    QString text;
};

QString everyC0Control() {
    QString text;
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    return text;
}

// Texts that no keyboard types but any paste may bring.
const Hostile kHostile[] = {
    {"every C0 control", everyC0Control()},
    {"right-to-left marks and overrides",
     QStringLiteral("\u200F\u05E9\u05DC\u05D5\u05DD\u202Eabc\u202C\u200E\u2067\u0645\u0631\u2069")},
    {"emoji: pair, joined family, flag, skin tone",
     QString::fromUtf8("\U0001F600\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1E8\U0001F1F3"
                       "\U0001F44D\U0001F3FD")},
    {"lone surrogates", QString(QChar(0xDC00)) + QStringLiteral("签") + QChar(0xD800)},
    {"nul inside and at the ends", QChar(0) + QStringLiteral("签") + QChar(0) + QChar(0)},
    {"noncharacters, BOM and object replacement", QStringLiteral("\uFFFE\uFFFF\uFEFF\uFFFC\uFFFD") +
                                                      QChar(0xFDD0) + QChar(0xFDD1) +
                                                      QChar(0xFDEF)},
    {"combining marks piled up", QStringLiteral("e") + QString(64, QChar(0x0301))},
};

// The line breaks that a multi-line box reads back as CR LF.
const Hostile kLineBreaks[] = {
    {"CR alone", QStringLiteral("上\r下\r")},
    {"LF alone", QStringLiteral("\n上\n下")},
    {"CR CR LF", QStringLiteral("上\r\r\n下")},
    {"LF CR", QStringLiteral("上\n\r下")},
    {"paragraph separator", QStringLiteral("上\u2029下")},
};

// What a multi-line box reads back: CR LF for every line break, and for the two noncharacters
// that Qt's documents keep for their own frame marks (U+FDD0, U+FDD1), which it splits lines at.
QString asCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (char16_t lineBreak : {u'\r', u'\u2029', u'\uFDD0', u'\uFDD1'})
        text.replace(QChar(lineBreak), QChar(u'\n'));
    return text.replace(QChar(u'\n'), QStringLiteral("\r\n"));
}

void pasteInto(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keySequence(box, QKeySequence::SelectAll);
    QApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
}

// A window with a multi-line box and the button that copies it.
struct MultiLineWindow {
    const char* name;
    std::function<std::unique_ptr<QWidget>(DesktopServices&)> make;
    const char* box;
    const char* copy;
};

template <class Window>
std::unique_ptr<QWidget> make(DesktopServices& desktop) {
    return std::make_unique<Window>(desktop);
}

const MultiLineWindow kMultiLine[] = {
    {"profile art", make<ProfileArtWindow>, ProfileArtWindow::kBox, ProfileArtWindow::kCopy},
    {"couple sheet", make<CouplesWindow>, CouplesWindow::kBox, CouplesWindow::kCopyAll},
    {"converter", make<ConverterWindow>, ConverterWindow::kBox, ConverterWindow::kCopy},
};

TEST(HostileInput, MultiLineBoxesCopyWhatWasPastedWithLineBreaksAsCrLf) {
    for (const MultiLineWindow& w : kMultiLine) {
        testing::FakeDesktop desktop;
        const std::unique_ptr<QWidget> window = w.make(desktop);
        window->show();
        auto* box = control<CrLfTextBox>(window.get(), w.box);
        const auto check = [&](const Hostile& input) {
            pasteInto(box, input.text);
            const QString expected = asCrLf(input.text);
            EXPECT_EQ(box->text(), expected) << w.name << ": " << input.name;
            clickAt(window.get(), centreOf(window.get(), w.copy));
            EXPECT_EQ(desktop.clipboard.last(), expected) << w.name << ": " << input.name;
            window->repaint();
        };
        for (const Hostile& input : kHostile)
            check(input);
        for (const Hostile& input : kLineBreaks)
            check(input);
    }
}

TEST(HostileInput, SignatureBoxCopiesWhatWasPasted) {
    testing::FakeDesktop desktop;
    SignatureWindow window(desktop);
    window.show();
    auto* box = control<QLineEdit>(&window, SignatureWindow::kBox);
    for (const Hostile& input : kHostile) {
        pasteInto(box, input.text);
        EXPECT_EQ(box->text(), input.text) << input.name;
        EXPECT_EQ(control<QLabel>(&window, SignatureWindow::kChatPreview)->text(), input.text)
            << input.name;
        clickAt(&window, centreOf(&window, SignatureWindow::kCopy));
        EXPECT_EQ(desktop.clipboard.last(), input.text) << input.name;
        window.repaint();
    }
}

// Every hot spot of every window clicked with hostile text in every box: only the site's own
// pages open, each as its fixed address, never anything typed.
TEST(HostileInput, OnlyTheSitesFixedPagesEverOpen) {
    const std::string_view pages[] = {
        "", "/", "/fenzu/", "/site/zl/", "/site/ly/ubb.htm", "/qinglv-gexingqianming/"};
    QStringList addresses;
    for (std::string_view page : pages)
        addresses << QString::fromStdString(site::pageAddress(page));
    const QString typed = QStringLiteral("javascript:x\"; rm -rf ~ $(id) `id` file:///etc/passwd");

    testing::FakeDesktop desktop;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(make<LauncherWindow>(desktop));
    windows.push_back(make<GroupNamesWindow>(desktop));
    windows.push_back(make<ProfileArtWindow>(desktop));
    windows.push_back(make<NicknameWindow>(desktop));
    windows.push_back(make<SignatureWindow>(desktop));
    windows.push_back(make<SymbolsWindow>(desktop));
    windows.push_back(make<CouplesWindow>(desktop));
    windows.push_back(make<ConverterWindow>(desktop));
    for (const auto& window : windows) {
        window->show();
        for (auto* box : window->findChildren<QLineEdit*>()) {
            box->clear();
            testing::typeText(box, typed);  // a limited box keeps what fits
        }
        for (auto* box : window->findChildren<CrLfTextBox*>())
            box->setText(typed);
        // Straight to each control, even where another lies over part of it.
        for (auto* spot : window->findChildren<HotSpot*>()) {
            if (spot->isVisible())
                QTest::mouseClick(spot, Qt::LeftButton);
        }
    }
    for (const QString& opened : desktop.opened)
        EXPECT_TRUE(addresses.contains(opened)) << opened.toStdString();
    // Every page is reached, so no window's link went missing from the table above.
    for (const QString& address : addresses)
        EXPECT_TRUE(desktop.opened.contains(address)) << address.toStdString();
}

}  // namespace
}  // namespace tessly
