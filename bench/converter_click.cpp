// SPDX-License-Identifier: GPL-3.0-or-later
// The converter on 8 MiB of Chinese (its code page size): what a "转繁体" click costs, against what
// the box alone needs to show the same text. Each step ends with the window painted. With the
// argument "one-line", the text has no line breaks; a number gives another size in MiB. Run it
// headless:
//   QT_QPA_PLATFORM=offscreen build-release/bench/converter_click [one-line] [MIB]
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "converter/converter_window.h"
#include "converter/script_mapping.h"
#include "desktop/crlf_text_box.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"

namespace {

QString corpus(bool oneLine, qsizetype codePageBytes) {
    const QString sentence = QStringLiteral(
        "简体中文转换为繁体中文，这是一个测试段落，包括国家、经济、发展和电脑网络等常用词语。");
    QString text;
    text.reserve(codePageBytes / 2 + 1024);
    for (int n = 0; text.size() * 2 < codePageBytes; ++n) {
        text += sentence;
        if (!oneLine && n % 4 == 3)
            text += QStringLiteral("\r\n");
    }
    return text;
}

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

template <class Step>
double timed(Step step) {
    QElapsedTimer clock;
    clock.start();
    step();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool oneLine = false;
    qsizetype mebibytes = 8;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "one-line") == 0)
            oneLine = true;
        else
            mebibytes = std::atoi(argv[i]);
    }
    QApplication app(argc, argv);
    tessly::installFonts();
    tessly::SystemDesktop desktop;
    tessly::ConverterWindow window(desktop);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* box = window.findChild<tessly::CrLfTextBox*>(tessly::ConverterWindow::kBox);
    auto* toTraditional = window.findChild<QWidget*>(tessly::ConverterWindow::kToTraditional);
    const QString simplified = corpus(oneLine, mebibytes * 1024 * 1024);
    const QString traditional = QString::fromStdU16String(
        tessly::mapScript(simplified.toStdU16String(), tessly::ScriptDirection::ToTraditional));

    std::vector<double> show, click, map, table;
    for (int round = 0; round < 9; ++round) {
        // Both replace the simplified text that the box holds, and end with the window painted.
        box->setText(simplified);
        show.push_back(timed([&] {
            box->setText(traditional);
            window.repaint();
        }));
        box->setText(simplified);
        click.push_back(timed([&] {
            QTest::mouseClick(toTraditional, Qt::LeftButton);
            window.repaint();
        }));
        if (box->text() != traditional)
            return 2;
        const std::u16string text = simplified.toStdU16String();
        map.push_back(
            timed([&] { tessly::mapScript(text, tessly::ScriptDirection::ToTraditional); }));
        table.push_back(
            timed([&] { tessly::mapScriptByTable(text, tessly::ScriptDirection::ToTraditional); }));
    }
    std::printf("%lld characters in %lld lines, median of %zu rounds\n",
                static_cast<long long>(simplified.size()),
                static_cast<long long>(simplified.count(QStringLiteral("\r\n")) + 1), show.size());
    std::printf("box shows the text (setText + paint): %.1f ms\n", median(show));
    std::printf("转繁体 click (read + mapScript + setText + paint): %.1f ms\n", median(click));
    std::printf("mapScript alone: %.1f ms (its character table alone: %.1f ms)\n", median(map),
                median(table));
    std::printf("click / show: %.2f\n", median(click) / median(show));
    return 0;
}
