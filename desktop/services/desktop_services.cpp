// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "desktop/services/site.h"

namespace tessly {

void DesktopServices::openSitePage(std::string_view path) {
    openUrl(QUrl(QString::fromStdString(site::pageAddress(path)), QUrl::StrictMode));
}

void SystemDesktopServices::replaceClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

namespace {

// Tells the user that the page did not open, with its address to open by hand (selectable, to
// copy). It waits beside the windows, blocking none of them.
void reportUnopenedPage(const QUrl& url) {
    auto* message = new QMessageBox(
        QMessageBox::Information, QStringLiteral("无法打开网页"),
        QStringLiteral("请在浏览器中打开这个地址：\n%1").arg(url.toString(QUrl::FullyEncoded)),
        QMessageBox::Ok);
    message->setObjectName(QString::fromLatin1(SystemDesktopServices::kUnopenedPage));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setWindowModality(Qt::NonModal);
    message->show();
}

}  // namespace

void SystemDesktopServices::openUrl(const QUrl& url) {
    // Qt hands the address to xdg-open and looks no further than whether it started; xdg-open's
    // status says whether the page opened. Without xdg-open, Qt tries the browsers it knows.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            reportUnopenedPage(url);
        return;
    }
    // Unowned: an opener that runs the browser until it closes may outlive the program, which
    // neither waits for it nor ends it. The process deletes itself once it ends.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, url](int status, QProcess::ExitStatus exit) {
                         if (exit != QProcess::NormalExit || status != 0)
                             reportUnopenedPage(url);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, url](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;  // the end of one that started is seen above
                         reportUnopenedPage(url);
                         process->deleteLater();
                     });
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
}

}  // namespace tessly
