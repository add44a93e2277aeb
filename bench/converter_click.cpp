// SPDX-License-Identifier: GPL-3.0-or-later
// The converter on Chinese text of a given size (8 MiB by default, its code page size): what a
// "转繁体" click costs from the press until the result is painted, against what the box alone needs
// to show the same text, and the longest time the window goes without painting meanwhile (a timer
// asks for a repaint every 10 ms, as an animation would). With "one-line", the text has no line
// breaks. Run it headless:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/converter_click [one-line] [MiB]
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/sample_text.h"
#include "converter/converter_window.h"
#include "converter/script_mapping.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/boxes/text_job.h"
#include "desktop/qt_text.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/fonts.h"

namespace {

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

template <class Step>
double timed(Step step) {
    QElapsedTimer clock;
    clock.start();
    step();
    return msSince(clock);
}

// When the window paints, from a clock started at the click.
class PaintLog final : public QObject {
  public:
    PaintLog(QWidget* window, const QElapsedTimer& clock) : clock_(clock) {
        window->installEventFilter(this);
    }
    std::vector<double> at;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            at.push_back(msSince(clock_));
        return false;
    }

  private:
    const QElapsedTimer& clock_;
};

struct Click {
    double total;       // press to the result painted
    double longestGap;  // between two paints of the window, the press and the end included
};

// Clicks the button and runs the event loop until the result is written and painted.
Click convertClick(QWidget& window, tessly::CrLfTextBox* box, QWidget* button) {
    QElapsedTimer clock;
    PaintLog paints(&window, clock);
    QTimer animation;
    animation.callOnTimeout([&] { window.update(); });
    animation.start(10);
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while (box->isReadOnly())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.repaint();
    const double total = msSince(clock);
    double last = 0;
    double longest = 0;
    for (double at : paints.at) {
        longest = std::max(longest, at - last);
        last = at;
    }
    return {total, std::max(longest, total - last)};
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool oneLine = argc > 1 && std::strcmp(argv[1], "one-line") == 0;
    const double mib = argc > 1 + oneLine ? std::atof(argv[1 + oneLine]) : 8;
    const int rounds = mib <= 8 ? 9 : 1;
    QApplication app(argc, argv);
    tessly::installFonts();
    tessly::SystemDesktopServices desktop;
    tessly::ConverterWindow window(desktop);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* box = window.findChild<tessly::CrLfTextBox*>(tessly::ConverterWindow::kBox);
    auto* toTraditional = window.findChild<QWidget*>(tessly::ConverterWindow::kToTraditional);
    const QString simplified =
        tessly::bench::sampleChinese(static_cast<qsizetype>(mib * 1024 * 1024), oneLine);
    const std::u16string simplifiedUnits = simplified.toStdU16String();
    std::vector<double> map, table;
    const QString traditional = tessly::qText([&] {
        std::u16string mapped;
        map.push_back(timed([&] {
            mapped = tessly::script::map(simplifiedUnits, tessly::script::Direction::ToTraditional);
        }));
        return mapped;
    }());

    std::vector<double> show, click, gap, read;
    for (int round = 0; round < rounds; ++round) {
        // Both replace the simplified text that the box holds, and end with the window painted.
        box->setText(simplified);
        show.push_back(timed([&] {
            box->setText(traditional);
            window.repaint();
        }));
        box->setText(simplified);
        read.push_back(timed([&] { return box->text(); }));
        const Click c = convertClick(window, box, toTraditional);
        click.push_back(c.total);
        gap.push_back(c.longestGap);
        if (box->text() != traditional)
            return 2;
        if (round > 0)
            map.push_back(timed([&] {
                tessly::script::map(simplifiedUnits, tessly::script::Direction::ToTraditional);
            }));
        table.push_back(timed([&] {
            tessly::script::mapByTable(simplifiedUnits, tessly::script::Direction::ToTraditional);
        }));
    }
    std::printf("%lld characters in %lld lines, median of %zu rounds\n",
                static_cast<long long>(simplified.size()),
                static_cast<long long>(simplified.count(QStringLiteral("\r\n")) + 1), show.size());
    std::printf("box shows the text (setText + paint): %.1f ms\n", median(show));
    std::printf("reading the box's text (复制, and each click's first step): %.1f ms\n",
                median(read));
    std::printf("转繁体 click (read, map, write, paint): %.1f ms, %s\n", median(click),
                simplified.size() > tessly::kSynchronousRewrite ? "mapped on a worker thread"
                                                                : "all on the UI thread");
    std::printf("longest gap between two repaints during the click: %.1f ms\n", median(gap));
    std::printf(
        "script::map alone: %.1f ms, %.1f MB/s of UTF-16 (its character table alone: %.1f ms)\n",
        median(map), static_cast<double>(simplified.size()) * 2 / 1000 / median(map),
        median(table));
    std::printf("click / show: %.2f\n", median(click) / median(show));
    return 0;
}
