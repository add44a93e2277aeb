// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/fonts.h"

#include <QApplication>
#include <QIcon>

namespace tessly {

void installFonts() {
    const QString song = QStringLiteral("AR PL UMing CN");
    QFont::insertSubstitution(QStringLiteral("SimSun"), song);
    QFont::insertSubstitution(QStringLiteral("宋体"), song);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    // The designed default is the Song face at 12 px: one line of it fits the 13 px labels.
    QApplication::setFont(songFont(12));
}

void setUpApplication() {
    installFonts();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skins/icon_launcher.svg")));
}

QFont songFont(int pixelSize) {
    QFont font(QStringLiteral("SimSun"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont verdanaFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(10.5);
    return font;
}

}  // namespace tessly
