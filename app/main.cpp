// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/display.h"
#include "app/launcher_window.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"

int main(int argc, char* argv[]) {
    const auto application = tessly::openApplication(argc, argv);
    tessly::setUpApplication();

    tessly::SystemDesktop desktop;
    tessly::Form1 launcher(desktop);
    launcher.show();
    // Returning from the event loop (not exiting) lets Qt hand the clipboard over to a clipboard
    // manager, so the last copied text outlives the program.
    return QApplication::exec();
}
