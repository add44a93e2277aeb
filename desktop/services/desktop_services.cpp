// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "desktop/services/site.h"

namespace tessly {

void DesktopServices::openSitePage(std::string_view path) {
    openUrl(QUrl(QString::fromStdString(site::pageAddress(path)), QUrl::StrictMode));
}

void SystemDesktopServices::replaceClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void SystemDesktopServices::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace tessly
