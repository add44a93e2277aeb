// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/launcher_window.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessly::setUpApplication();

    tessly::SystemDesktop desktop;
    tessly::LauncherWindow launcher(desktop);
    launcher.show();
    // Returning from the event loop (not exiting) lets Qt hand the clipboard over to a clipboard
    // manager, so the last copied text outlives the program.
    return QApplication::exec();
}
