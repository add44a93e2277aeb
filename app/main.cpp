// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/display.h"
#include "app/launcher_window.h"
#include "desktop/services/clipboard_manager.h"
#include "desktop/services/desktop_services.h"
#include "desktop/services/qt_translations.h"
#include "desktop/window/fonts.h"

int main(int argc, char* argv[]) {
    const auto application = tessly::openApplication(argc, argv);
    tessly::setUpApplication();
    tessly::installQtTranslations();

    tessly::SystemDesktopServices desktop;
    tessly::LauncherWindow launcher(desktop);
    launcher.show();
    const int status = QApplication::exec();
    // The last copied text outlives the program where a clipboard manager runs.
    tessly::handClipboardToManager();
    return status;
}
