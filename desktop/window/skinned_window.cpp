// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/skinned_window.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>
#include <algorithm>

#include "desktop/qt_text.h"
#include "desktop/window/taskbar.h"

namespace tessly {
namespace {

Qt::WindowFlags flagsFor(WindowKind kind) {
    constexpr Qt::WindowFlags titled =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (kind) {
        case WindowKind::Launcher:
            return titled | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint;
        case WindowKind::Tool:
            return titled;
        case WindowKind::Frameless:
            return Qt::Window | Qt::FramelessWindowHint;
    }
    return titled;
}

}  // namespace

SkinnedWindow::SkinnedWindow(const char* formName, WindowKind kind, QSize clientSize,
                             const QString& skin, std::u16string_view title)
    : kind_(kind), skin_(skin) {
    setObjectName(QString::fromLatin1(formName));
    setWindowFlags(flagsFor(kind));
    // Flags reset attributes, so these come after them. Closing a tool unloads it; the launcher
    // only hides, and its owner keeps it.
    setAttribute(Qt::WA_DeleteOnClose, kind != WindowKind::Launcher);
    setFixedSize(clientSize);
    setWindowTitle(qText(title));
    if (kind != WindowKind::Launcher)
        setWindowIcon(QIcon(QStringLiteral(":/skins/icon_penguin.svg")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

HotSpot* SkinnedWindow::addHotSpot(const char* name, QRect rect, std::u16string_view caption) {
    auto* spot = addControl<HotSpot>(name, rect);
    spot->setAccessibleName(qText(caption));
    return spot;
}

HotSpot* SkinnedWindow::addTextLabel(const char* name, QRect rect, const QString& text) {
    auto* label = addControl<HotSpot>(name, rect);
    label->setText(text);
    return label;
}

void SkinnedWindow::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (background_.isNull() || background_.devicePixelRatio() != ratio) {
        QSvgRenderer renderer(skin_);
        const QSize size = renderer.isValid() ? renderer.defaultSize() : this->size();
        background_ = QPixmap(size * ratio);
        background_.setDevicePixelRatio(ratio);
        background_.fill(palette().color(QPalette::Window));
        QPainter painter(&background_);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void SkinnedWindow::showEvent(QShowEvent* event) {
    // Before every map: a close destroys the native window, and a new one starts without the hints.
    if (!event->spontaneous() && kind_ != WindowKind::Launcher)
        hideFromTaskbar(this);
    if (!event->spontaneous())
        forbidResizing(this);
    QWidget::showEvent(event);
}

void showWindow(QWidget* window) {
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void hideWindow(QWidget* window) {
    window->hide();
    const auto windows = QApplication::topLevelWidgets();
    const bool anyVisible =
        std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
    if (!anyVisible)
        QCoreApplication::quit();
}

}  // namespace tessly
