// SPDX-License-Identifier: GPL-3.0-or-later
// One huge single line pasted into a window's box, as a user pastes it: how long the paste takes,
// then how long each later event takes to be handled and painted while the text stays, the
// round trip through 复制, and the peak memory. Run it headless:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/huge_line signature|profile-art [MB]
// MB (default 50) is the line's size as UTF-8: Chinese prose, 3 bytes a character. "line-edit" and
// "text-box" time Qt's own boxes alone, set up as those windows set theirs: what Qt itself costs.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

#include "bench/sample_text.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/fonts.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"

namespace {

// Copies are kept instead of being handed to the system clipboard.
class RecordingDesktop final : public tessly::DesktopServices {
  public:
    void replaceClipboardText(const QString& text) override { copied = text; }
    void openUrl(const QUrl&) override {}
    QString copied;
};

// All of its characters take three bytes in UTF-8 and two in code page 936.
QString hugeLine(qsizetype utf8Bytes) {
    return tessly::bench::sampleChinese(utf8Bytes / 3 * 2, true);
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

// A window with a box, what copying its text gives, and what else to time once the line is there.
struct Subject {
    QWidget* window;
    QWidget* box;
    std::function<QString()> copy;
    std::function<void()> more;
};

int run(const Subject& s, const QString& line) {
    s.window->show();
    if (!QTest::qWaitForWindowExposed(s.window))
        return 1;
    s.box->setFocus();
    QApplication::clipboard()->setText(line);
    report("paste (select all, Ctrl+V, paint)", timed([&] {
               QTest::keySequence(s.box, QKeySequence::SelectAll);
               QTest::keySequence(s.box, QKeySequence::Paste);
           }));
    for (int i = 0; i < 3; ++i) {
        report("  the box repaints (a caret blink)", timed([&] { s.box->update(); }));
        report("  the whole window repaints", timed([&] { s.window->update(); }));
        report("  Home key", timed([&] { QTest::keyClick(s.box, Qt::Key_Home); }));
        report("  End key", timed([&] { QTest::keyClick(s.box, Qt::Key_End); }));
    }
    std::printf("peak memory so far (pasted and shown): %.0f MiB\n", peakMiB());
    QString copied;
    report("复制", timed([&] { copied = s.copy(); }));
    const bool intact = copied == line;
    s.more();
    std::printf("copy gives exactly what was pasted: %s\npeak memory at the end: %.0f MiB\n",
                intact ? "yes" : "NO", peakMiB());
    report("closing the window", timed([&] { s.window->close(); }));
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
    RecordingDesktop desktop;
    const auto copyBy = [&](QWidget* window, const char* button) {
        return [&desktop, window, button] {
            click(window, button);
            return desktop.copied;
        };
    };
    if (std::strcmp(kind, "signature") == 0) {
        auto* w = new SignatureWindow(desktop);
        return run({w, w->findChild<QLineEdit*>(), copyBy(w, SignatureWindow::kCopy),
                    [w] {
                        report("加符号", timed([&] { click(w, SignatureWindow::kAddSymbols); }));
                        report("加空格", timed([&] { click(w, SignatureWindow::kAddSpaces); }));
                        report("  the box repaints (a caret blink)",
                               timed([&] { w->findChild<QLineEdit*>()->update(); }));
                        report("清空", timed([&] { click(w, SignatureWindow::kClear); }));
                    }},
                   line);
    }
    if (std::strcmp(kind, "profile-art") == 0) {
        auto* w = new ProfileArtWindow(desktop);
        return run(
            {w, w->findChild<tessly::CrLfTextBox*>(), copyBy(w, ProfileArtWindow::kCopy), [] {}},
            line);
    }
    // Qt's own boxes alone, with the windows' box geometry and settings: what Qt itself costs.
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (std::strcmp(kind, "line-edit") == 0) {
        w->resize(372, 316);
        auto* box = new QLineEdit(w);
        box->setGeometry(13, 111, 345, 14);
        box->setFrame(false);
        box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
        box->setMaxLength(std::numeric_limits<int>::max());
        return run({w, box, [box] { return box->text(); }, [] {}}, line);
    }
    if (std::strcmp(kind, "text-box") == 0) {
        w->resize(520, 372);
        auto* box = new QPlainTextEdit(w);
        box->setGeometry(34, 86, 336, 89);
        box->setFont(tessly::songFont(12));
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        return run({w, box, [box] { return box->toPlainText(); }, [] {}}, line);
    }
    return 64;
}
