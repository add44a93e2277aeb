// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tessly {

QTranslator* installQtTranslations() {
    QLocale locale;
    // Qt ships one catalogue per script of Chinese, named after Taiwan and mainland China; a
    // catalogue is otherwise looked up by region (zh_HK, zh_SG) and would not be found.
    if (locale.language() == QLocale::Chinese) {
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript;
        locale = traditional
                     ? QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
                     : QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace tessly
