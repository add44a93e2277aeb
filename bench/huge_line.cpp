// SPDX-License-Identifier: GPL-3.0-or-later
// One huge single line pasted into a window's box, as a user pastes it: how long the paste takes,
// then how long each later event takes to be handled and painted while the text stays, the
// round trip through 复制, and the peak memory. Run it headless:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/huge_line signature|profile-art [MB]
// MB (default 50) is the line's size as UTF-8: Chinese prose, 3 bytes a character.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "desktop/crlf_text_box.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"

namespace {

// Copies are kept instead of being handed to the system clipboard.
class RecordingDesktop final : public tessly::Desktop {
  public:
    void replaceClipboardText(const QString& text) override { copied = text; }
    void openUrl(const QUrl&) override {}
    QString copied;
};

QString hugeLine(qsizetype utf8Bytes) {
    const QString sentence = QStringLiteral(
        "简体中文转换为繁体中文，这是一个测试段落，包括国家、经济、发展和电脑网络等常用词语。");
    QString text;
    text.reserve(utf8Bytes / 3 + sentence.size());
    while (text.size() * 3 < utf8Bytes)
        text += sentence;
    return text;
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Runs a step, then every event it posted (painting included); the time of both.
double timed(const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void click(QWidget* window, const char* name) {
    auto* target = window->findChild<QWidget*>(QString::fromLatin1(name));
    QTest::mouseClick(target, Qt::LeftButton);
}

void report(const char* what, double ms) {
    std::printf("%-46s %9.1f ms\n", what, ms);
    std::fflush(stdout);
}

template <class Window, class Box>
int run(const QString& line, const char* copyButton,
        const std::function<void(Window&)>& restylings) {
    RecordingDesktop desktop;
    auto* window = new Window(desktop);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    auto* box = window->template findChild<Box*>();
    box->setFocus();
    QApplication::clipboard()->setText(line);
    report("paste (select all, Ctrl+V, paint)", timed([&] {
               box->selectAll();
               QTest::keySequence(box, QKeySequence::Paste);
           }));
    for (int i = 0; i < 3; ++i) {
        report("  the box repaints (a caret blink)", timed([&] { box->update(); }));
        report("  the whole window repaints", timed([&] { window->update(); }));
        report("  Home key", timed([&] { QTest::keyClick(box, Qt::Key_Home); }));
        report("  End key", timed([&] { QTest::keyClick(box, Qt::Key_End); }));
    }
    report("复制", timed([&] { click(window, copyButton); }));
    const bool intact = desktop.copied == line;
    restylings(*window);
    std::printf("copy gives exactly what was pasted: %s\npeak memory: %.0f MiB\n",
                intact ? "yes" : "NO", peakMiB());
    report("closing the window", timed([&] { window->close(); }));
    return intact ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 64;
    const char* kind = argv[1];
    const qsizetype megabytes = argc > 2 ? std::atoll(argv[2]) : 50;
    QApplication app(argc, argv);
    tessly::installFonts();
    const QString line = hugeLine(megabytes * 1000 * 1000);
    std::printf("%s: one line of %lld characters (%lld MB as UTF-8)\n", kind,
                static_cast<long long>(line.size()), static_cast<long long>(megabytes));
    using tessly::ProfileArtWindow;
    using tessly::SignatureWindow;
    if (std::strcmp(kind, "signature") == 0) {
        return run<SignatureWindow, QLineEdit>(
            line, SignatureWindow::kCopy, [](SignatureWindow& w) {
                report("加符号", timed([&] { click(&w, SignatureWindow::kAddSymbols); }));
                report("加空格", timed([&] { click(&w, SignatureWindow::kAddSpaces); }));
                report("  the box repaints (a caret blink)",
                       timed([&] { w.findChild<QLineEdit*>()->update(); }));
                report("清空", timed([&] { click(&w, SignatureWindow::kClear); }));
            });
    }
    if (std::strcmp(kind, "profile-art") == 0)
        return run<ProfileArtWindow, tessly::CrLfTextBox>(line, ProfileArtWindow::kCopy,
                                                          [](ProfileArtWindow&) {});
    return 64;
}
