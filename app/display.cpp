// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace tessly {
namespace {

// A message Qt logged while connecting: shown once the connection stands, or read for the cause.
struct Logged {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// The state of one connection attempt. libxcb writes the X server's refusal straight to standard
// error, so that is captured too, to become part of the one line.
struct Attempt {
    QtMessageHandler previous = nullptr;
    std::mutex loggedLock;  // Qt may log from its own threads meanwhile
    std::vector<Logged> logged;
    std::FILE* captured = nullptr;
    int standardError = -1;
};

Attempt* attempt = nullptr;

void captureStandardError() {
    attempt->captured = std::tmpfile();
    if (!attempt->captured)
        return;  // nothing to capture into: libraries write where they always do
    std::fflush(stderr);
    attempt->standardError = dup(STDERR_FILENO);
    dup2(fileno(attempt->captured), STDERR_FILENO);
}

// Puts standard error back and returns what was written to it meanwhile.
QByteArray releaseStandardError() {
    if (!attempt->captured)
        return {};
    std::fflush(stderr);
    dup2(attempt->standardError, STDERR_FILENO);
    close(attempt->standardError);
    QByteArray written;
    std::rewind(attempt->captured);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, attempt->captured)) > 0;)
        written.append(chunk, static_cast<qsizetype>(n));
    std::fclose(attempt->captured);
    attempt->captured = nullptr;
    return written;
}

QString firstLine(const QString& text) {
    for (const QString& line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

// What is wrong, then how to start the program instead.
QString diagnosis(const QByteArray& written, const QString& qtMessage) {
    const QString elsewhere = QStringLiteral(
        "Start Tessly in a graphical desktop session, or set DISPLAY to a running X server "
        "(DISPLAY=:0 tessly)");
    const QString display = qEnvironmentVariable("DISPLAY");
    // A platform other than X11, asked for by the session: Qt would suggest reinstalling.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QStringList platforms = platform.split(u';', Qt::SkipEmptyParts);
    const bool otherPlatform =
        !platforms.isEmpty() &&
        std::none_of(platforms.begin(), platforms.end(),
                     [](const QString& p) { return p.startsWith(QLatin1String("xcb")); });
    const QString useX11 =
        QStringLiteral("start it with QT_QPA_PLATFORM=xcb (QT_QPA_PLATFORM=xcb tessly)");
    if (!qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty() && display.isEmpty()) {
        return QStringLiteral(
                   "this Wayland session has no X server (DISPLAY is not set), and Tessly's "
                   "windows need one. Install Xwayland (the xwayland package) and log in again, "
                   "or log in to an X11 session") +
               (otherPlatform ? QStringLiteral("; then ") + useX11 : QString());
    }
    if (otherPlatform) {
        return QStringLiteral(
                   "Qt cannot show windows through QT_QPA_PLATFORM=%1. Tessly runs on "
                   "X11: ")
                   .arg(platform) +
               useX11;
    }
    bool noX11 = false;
    for (const Logged& message : attempt->logged) {
        noX11 = noX11 || (qstrcmp(message.category, "qt.qpa.xcb") == 0 &&
                          message.text.startsWith(QLatin1String("could not connect to display")));
    }
    if (!noX11)
        return QStringLiteral("cannot open a display (%1). ").arg(firstLine(qtMessage)) + elsewhere;
    if (display.isEmpty())
        return QStringLiteral("no display: DISPLAY is not set. ") + elsewhere;
    const QString refusal = firstLine(QString::fromLocal8Bit(written));
    if (!refusal.isEmpty()) {
        return QStringLiteral(
                   "the X server at DISPLAY=%1 refused the connection (%2). Start Tessly as the "
                   "user of that desktop session, or with its XAUTHORITY")
            .arg(display, refusal);
    }
    return QStringLiteral("no X server answers at DISPLAY=%1. ").arg(display) + elsewhere;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> hold(attempt->loggedLock);
    if (type != QtFatalMsg) {
        attempt->logged.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Qt cannot go on without a display and would abort next.
    const QString what = diagnosis(releaseStandardError(), text);
    std::fprintf(stderr, "tessly: %s; tessly-text works without a display.\n",
                 qUtf8Printable(what));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    Attempt current;
    attempt = &current;
    current.previous = qInstallMessageHandler(holdMessage);
    captureStandardError();
    auto application = std::make_unique<QApplication>(argc, argv);
    const QByteArray written = releaseStandardError();
    qInstallMessageHandler(current.previous);
    attempt = nullptr;
    // Connected: what was said on the way is shown as it would have been.
    if (!written.isEmpty())
        std::fwrite(written.constData(), 1, static_cast<std::size_t>(written.size()), stderr);
    for (const Logged& message : current.logged) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        current.previous(message.type, context, message.text);
    }
    return application;
}

}  // namespace tessly
