// SPDX-License-Identifier: GPL-3.0-or-later
// What a whole-text write that Undo takes back costs, against the plain write that leaves nothing
// to undo: the converter's box with 8 MiB of Chinese (its code page size) and the signature box
// with a 1 MiB line (or the length given in MiB). Heap in use is malloc's own count, so memory
// freed shows as freed; each time ends with the window painted. Run it headless:
//   QT_QPA_PLATFORM=offscreen build-release/bench/whole_text_undo [one-line] [signature MiB]
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/sample_text.h"
#include "converter/converter_window.h"
#include "converter/script_mapping.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/boxes/line_edit_text.h"
#include "desktop/qt_text.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/fonts.h"
#include "signature/signature_window.h"

namespace {

QString traditional(const QString& text) {
    return tessly::qText(
        tessly::script::map(text.toStdU16String(), tessly::script::Direction::ToTraditional));
}

double heapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A step's time in ms, ending with the window painted, and the heap it added in MiB.
template <class Step>
void measure(const char* what, QWidget& window, Step step) {
    const double before = heapMiB();
    QElapsedTimer clock;
    clock.start();
    step();
    window.repaint();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("  %-44s %7.0f ms  heap %+7.1f MiB\n", what, ms, heapMiB() - before);
}

// From a box that shows `text`: the plain write of `other`, then the undoable one, Ctrl+Z and
// Ctrl+Shift+Z, then eight more undoable writes, `text` and `other` in turn.
template <class Box, class Write>
int run(const char* name, QWidget& window, Box* box, const QString& text, const QString& other,
        Write undoable) {
    std::printf("%s, %lld characters:\n", name, static_cast<long long>(text.size()));
    box->setText(text);
    window.repaint();
    measure("plain write (nothing to undo)", window, [&] { box->setText(other); });
    box->setText(text);
    window.repaint();
    measure("undoable write", window, [&] { undoable(other); });
    measure("Ctrl+Z", window, [&] { QTest::keySequence(box, QKeySequence::Undo); });
    if (box->text() != text)
        return 2;
    measure("Ctrl+Shift+Z", window, [&] { QTest::keySequence(box, QKeySequence::Redo); });
    if (box->text() != other)
        return 3;
    measure("eight more undoable writes, together", window, [&] {
        for (int n = 0; n < 8; ++n)
            undoable(n % 2 == 0 ? text : other);
    });
    QTest::keySequence(box, QKeySequence::Undo);
    return box->text() == text ? 0 : 4;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool oneLine = argc > 1 && std::strcmp(argv[1], "one-line") == 0;
    const long signatureMiB = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
    QApplication app(argc, argv);
    tessly::installFonts();
    tessly::SystemDesktopServices desktop;
    int status = 0;
    {
        tessly::ConverterWindow window(desktop);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        auto* box = window.findChild<tessly::CrLfTextBox*>(tessly::ConverterWindow::kBox);
        const QString text = tessly::bench::sampleChinese(8 * 1024 * 1024, oneLine);
        status |= run(oneLine ? "converter box, one line" : "converter box, lines", window, box,
                      text, traditional(text), [box](const QString& t) { box->replaceText(t); });
    }
    {
        tessly::SignatureWindow window(desktop);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        auto* box = window.findChild<QLineEdit*>(tessly::SignatureWindow::kBox);
        const QString text = tessly::bench::sampleChinese(signatureMiB * 1024 * 1024, true);
        status |= run("signature box", window, box, text, traditional(text),
                      [box](const QString& t) { tessly::replaceWholeText(box, t); });
    }
    return status;
}
