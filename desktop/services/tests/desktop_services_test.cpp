// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/desktop_services.h"

#include <signal.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// Counts only the visible top-level widgets with the unopened-page object name, so a message that
// has been closed is no longer counted.
QList<QMessageBox*> unopenedPageMessages() {
    QList<QMessageBox*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(SystemDesktopServices::kUnopenedPage) &&
            w->isVisible())
            found.append(qobject_cast<QMessageBox*>(w));
    }
    return found;
}

// Signal 0 only probes whether the id exists, and a zombie still answers, so this turns true only
// once the child has been reaped.
bool processGone(qint64 pid) {
    return kill(static_cast<pid_t>(pid), 0) != 0;
}

TEST(SystemDesktopServicesTest, APageThatCannotOpenSaysSoWithItsAddress) {
    // A PATH of one folder, holding the xdg-open of each case (or none): it notes its process id
    // and its arguments, then does what the case says.
    struct Case {
        const char* name;
        const char* opener;  // nullptr: there is no xdg-open
        // Whether the case expects the unopened-page message.
        bool told;
    };
    const Case cases[] = {
        {"no URL handler at all", nullptr, true},
        {"xdg-open fails", "exit 4", true},
        {"xdg-open dies", "kill -SEGV $$", true},
        {"xdg-open opens the page", "exit 0", false},
    };
    const QByteArray path = qgetenv("PATH");
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString pidFile = folder.filePath(QStringLiteral("pid"));
        if (c.opener) {
            QFile opener(folder.filePath(QStringLiteral("xdg-open")));
            ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
            // The script uses only shell builtins and /bin/mv by its full path, because PATH holds
            // nothing but this folder; the pid is written under a temporary name and then moved,
            // so the pid file never appears half written.
            opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >\"%1.args\"\n"
                                        "echo $$ >\"%1.tmp\" && /bin/mv \"%1.tmp\" \"%1\"\n%2\n")
                             .arg(pidFile, QString::fromLatin1(c.opener))
                             .toUtf8());
            opener.close();
            opener.setPermissions(opener.permissions() | QFile::ExeOwner);
        }
        // PATH is just this folder and both browser variables are unset, so this folder's
        // xdg-open, or none at all, is what a PATH search finds.
        qputenv("PATH", folder.path().toUtf8());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        SystemDesktopServices desktop;
        desktop.openSitePage("/fenzu/");
        // Restored before any wait, so the waits and the later cases run with the usual PATH.
        qputenv("PATH", path);
        const QString address = QStringLiteral("https://zizododa.example/fenzu/");
        if (c.opener) {
            // The pid file exists only once the script has run; the wait gives up after 10 s.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 10000)) << c.name;
            QFile pid(pidFile), args(pidFile + QStringLiteral(".args"));
            ASSERT_TRUE(pid.open(QIODevice::ReadOnly) && args.open(QIODevice::ReadOnly));
            // The address as one argument, as written.
            EXPECT_EQ(args.readAll(), ("1\n" + address + '\n').toUtf8()) << c.name;
            // Reaped, which is where the program learns the outcome.
            const qint64 opener = pid.readAll().trimmed().toLongLong();
            ASSERT_TRUE(QTest::qWaitFor([&] { return processGone(opener); }, 10000)) << c.name;
        }
        if (c.told) {
            // Messages are shown asynchronously, so a case that expects one waits up to 10 s for
            // it.
            EXPECT_TRUE(QTest::qWaitFor([] { return !unopenedPageMessages().isEmpty(); }, 10000))
                << c.name;
        }
        // Pending events are run first, so a message posted just after the reaping is counted too.
        QCoreApplication::processEvents();
        const QList<QMessageBox*> messages = unopenedPageMessages();
        // Exactly one message for each failure, and none when the page opened.
        ASSERT_EQ(messages.size(), c.told ? 1 : 0) << c.name;
        if (!c.told)
            continue;
        QMessageBox* message = messages.front();
        // The address ends the text, after a line feed.
        EXPECT_TRUE(message->text().endsWith(u'\n' + address)) << c.name;
        EXPECT_EQ(message->windowTitle(), QStringLiteral("无法打开网页")) << c.name;
        // It blocks no window, and goes when dismissed.
        EXPECT_EQ(message->windowModality(), Qt::NonModal) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
        message->close();
        // Runs any deletion queued on close, so nothing from this case is left for the next one to
        // count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(unopenedPageMessages().isEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace tessly
