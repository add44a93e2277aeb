// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/pasted_text.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "desktop/services/selection_reader.h"
#include "desktop/services/x11.h"

namespace tessly {
namespace {

// Long enough to read the short sentence, short enough not to cover the box for long.
constexpr int kNoticeMs = 3000;

// All calls share one static SelectionReader. Each read gets kPasteDeadlineMs from now; NoAnswer
// gives no value, NoText gives an empty text, and Text decodes the UTF-8.
std::optional<QString> readSelection(const char* selection) {
    static SelectionReader reader;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kPasteDeadlineMs);
    const SelectionText answer = reader.read(selection, deadline);
    switch (answer.outcome) {
        case SelectionText::Outcome::NoAnswer:
            return std::nullopt;
        case SelectionText::Outcome::NoText:
            return QString();
        case SelectionText::Outcome::Text:
            break;
    }
    QString text = QString::fromUtf8(answer.utf8);
    if (!answer.addresses)
        return text;
    // As Qt gives the text of a list of addresses: each one shown as a person reads it.
    QStringList addresses;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString address = line.trimmed();
        if (!address.isEmpty() && !address.startsWith(QLatin1Char('#')))
            addresses += QUrl::fromEncoded(address.toUtf8()).toDisplayString();
    }
    return addresses.join(QLatin1Char('\n'));
}

}  // namespace

std::optional<QString> clipboardText(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // When this program owns the chosen clipboard, its data is read through Qt even on X11.
    const bool ours =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    // Without an X11 connection, every clipboard is read through Qt.
    if (x11::connection() && !ours)
        return readSelection(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD");
    return pastedText(clipboard->mimeData(mode));
}

std::optional<QString> droppedText(const QDropEvent& event) {
    // A drop with no source widget comes from another program, so on X11 its data is read from the
    // XdndSelection by the same deadline.
    if (x11::connection() && !event.source())
        return readSelection("XdndSelection");
    return pastedText(event.mimeData());
}

// Null data, or data offering none of the three listed formats, gives empty text; only then is
// text() asked.
QString pastedText(const QMimeData* source) {
    if (!source)
        return {};
    const QStringList formats = source->formats();
    const bool offersText = formats.contains(QLatin1String("text/plain")) ||
                            formats.contains(QLatin1String("text/plain;charset=utf-8")) ||
                            formats.contains(QLatin1String("text/uri-list"));
    return offersText ? source->text() : QString();
}

bool isClipboardData(const QMimeData* source) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Only pointers are compared, so nothing here waits on the owner.
    return source && (source == clipboard->mimeData(QClipboard::Clipboard) ||
                      (clipboard->supportsSelection() &&
                       source == clipboard->mimeData(QClipboard::Selection)));
}

void sayClipboardDidNotAnswer(QWidget* box) {
    QWidget* window = box->window();
    // One notice per window is kept as a named direct child and reused; its single-shot timer is
    // created once, as the notice's child, and hides it.
    auto* notice =
        window->findChild<QLabel*>(QLatin1String(kPasteNoticeName), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QLabel(window);
        notice->setObjectName(QLatin1String(kPasteNoticeName));
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setStyleSheet(
            QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #767676; "
                           "padding: 2px 6px; }"));
        auto* timer = new QTimer(notice);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, notice, &QWidget::hide);
    }
    notice->setText(QStringLiteral("剪贴板没有响应，未能粘贴。"));
    notice->adjustSize();
    // Just under the box, kept inside the window.
    const QPoint below = box->mapTo(window, QPoint(0, box->height() + 2));
    // x is clamped so the notice stays inside the window's width. y sits 2 px below the box if the
    // notice fits, else 2 px above the box, never above 0. For example, with a window 300 high, a
    // box ending at 290 and a notice 20 high, 292 + 20 > 300, so it goes above.
    const int x = std::clamp(below.x(), 0, std::max(0, window->width() - notice->width()));
    const int y = below.y() + notice->height() <= window->height()
                      ? below.y()
                      : std::max(0, box->mapTo(window, QPoint(0, 0)).y() - notice->height() - 2);
    notice->move(x, y);
    notice->raise();
    notice->show();
    // Restarting the timer keeps the notice up for kNoticeMs from the latest failure.
    notice->findChild<QTimer*>()->start(kNoticeMs);
}

}  // namespace tessly
