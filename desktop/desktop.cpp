// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "desktop/site.h"

namespace tessly {

void Desktop::openSitePage(std::string_view path) {
    // StrictMode parsing, and openUrl() is virtual, so the address reaches whichever desktop the
    // object is.
    openUrl(QUrl(QString::fromStdString(site::pageAddress(path)), QUrl::StrictMode));
}

void SystemDesktop::replaceClipboardText(const QString& text) {
    // Only the clipboard is replaced, not the primary selection.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void SystemDesktop::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace tessly
