// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher started as the program starts it, ending at its first paint; with the argument
// "form4", it then clicks "QQ网名美化" and ends at the nickname window's first paint.
#include <QApplication>
#include <QMouseEvent>
#include <cstring>
#include <memory>

#include "app/launcher_window.h"
#include "bench/first_paint.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/fonts.h"

namespace {

// The press and release are aimed at the widget's centre: a 100 x 30 button gets (50, 15).
// sendEvent delivers them at once instead of queuing them, so the click has been handled when this
// returns.
void click(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool thenForm4 = argc > 1 && std::strcmp(argv[1], "form4") == 0;
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    tessly::setUpApplication();
    tessly::SystemDesktopServices desktop;
    tessly::LauncherWindow launcher(desktop);
    launcher.show();

    // This is declared before the callback that fills it and lives until main returns, so its
    // event filter stays installed.
    std::unique_ptr<FirstPaint> form4Paint;
    // This runs once, after the launcher's first paint has been flushed. Without "form4" it ends
    // the event loop.
    FirstPaint launcherPaint(&launcher, "main to first paint", clock, [&] {
        if (!thenForm4)
            return QCoreApplication::quit();
        auto* button = launcher.findChild<QWidget*>(tessly::LauncherWindow::kNickname);
        // The clock is restarted so that the second figure counts from the click, not from program
        // start.
        clock.restart();
        click(button);
        // Each assignment replaces the previous watcher, so only the last top-level widget listed
        // besides the launcher keeps one.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != &launcher)
                form4Paint = std::make_unique<FirstPaint>(w, "click to Form4 first paint", clock);
        }
    });
    return QApplication::exec();
}
