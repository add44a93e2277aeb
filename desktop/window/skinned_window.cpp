// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/skinned_window.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>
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
    // Centred as if it had no frame until the window manager frames it; then with the frame.
    centreWithFrame_ = kind != WindowKind::Frameless;
    centreOnScreen();
}

void SkinnedWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint frameCorner =
        screen->availableGeometry().center() - QRect({}, frameGeometry().size()).center();
    // The frame's position: what move() sets before the window exists, and what the window
    // manager takes from the window once framed (moving a shown widget would place its inside
    // there).
    if (QWindow* window = windowHandle())
        window->setFramePosition(frameCorner);
    else
        move(frameCorner);
}

void SkinnedWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The frame is known once the window manager has put it round the window: its title bar
    // would otherwise leave the window half its height below the centre.
    if (centreWithFrame_ && frameGeometry() != geometry()) {
        centreWithFrame_ = false;
        centreOnScreen();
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

void SkinnedWindow::showCopied(const char* hotSpotName) {
    const auto* spot = findChild<HotSpot*>(QString::fromLatin1(hotSpotName));
    if (!spot)
        return;
    if (!copiedSign_) {
        copiedSign_ = new QLabel(QStringLiteral("\u2713 已复制"), this);
        copiedSign_->setObjectName(QString::fromLatin1(kCopiedSign));
        copiedSign_->setAttribute(Qt::WA_TransparentForMouseEvents);
        copiedSign_->setStyleSheet(QStringLiteral(
            "QLabel { color: white; background: rgba(24, 64, 128, 225); border-radius: 10px;"
            " padding: 3px 10px; }"));
        copiedSign_->adjustSize();
        copiedSignExpiry_ = new QTimer(copiedSign_);
        copiedSignExpiry_->setSingleShot(true);
        connect(copiedSignExpiry_, &QTimer::timeout, copiedSign_, &QWidget::hide);
    }
    // Above the button, centred on it and inside the window; below it where there is no room.
    const QRect button = spot->geometry();
    const QSize size = copiedSign_->size();
    const int x = std::clamp(button.center().x() - size.width() / 2, 2,
                             std::max(2, width() - size.width() - 2));
    int y = button.top() - size.height() - 3;
    if (y < 2)
        y = button.bottom() + 4;
    copiedSign_->move(x, y);
    copiedSign_->raise();
    copiedSign_->show();
    copiedSignExpiry_->start(kCopiedSignMs);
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
