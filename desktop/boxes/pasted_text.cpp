// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/pasted_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

namespace tessly {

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
    return source && source == QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

}  // namespace tessly
