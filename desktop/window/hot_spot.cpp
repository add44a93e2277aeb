// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/hot_spot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace tessly {
namespace {

// What assistive technology sees of a hot spot: a push button that a "press" clicks. A label's own
// interface would offer it as read-only text with nothing to do.
class AccessibleHotSpot final : public QAccessibleWidget {
  public:
    explicit AccessibleHotSpot(HotSpot* spot) : QAccessibleWidget(spot, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spot()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            spot()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    HotSpot* spot() const { return static_cast<HotSpot*>(widget()); }
};

QAccessibleInterface* accessibleHotSpot(const QString& className, QObject* object) {
    if (className == QLatin1String(HotSpot::staticMetaObject.className()) && object)
        return new AccessibleHotSpot(static_cast<HotSpot*>(object));
    return nullptr;
}

}  // namespace

HotSpot::HotSpot(QWidget* parent) : QLabel(parent) {
    // Installed once, by the first hot spot, before anything can ask for one's interface.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(accessibleHotSpot), true);
    setFocusPolicy(Qt::NoFocus);
    // User text is shown as typed, never as markup or with mnemonics.
    setTextFormat(Qt::PlainText);
}

void HotSpot::click() {
    // The button acts on what the user sees. Hot spots never take the focus, so a composition in
    // the focused box would live on, unseen by the handler, its candidate window still up: it is
    // committed and the input method closed first. (An input method that cannot commit on demand
    // hands over, when reset, what it would commit on losing the focus.)
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    inputMethod->commit();
    inputMethod->reset();
    emit clicked();
}

bool HotSpot::hovered() const {
    return answersPointer_ && hovered_;
}

bool HotSpot::held() const {
    return answersPointer_ && pressed_ && pressedInside_;
}

void HotSpot::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&HotSpot::clicked) && !answersPointer_) {
        answersPointer_ = true;
        setCursor(Qt::PointingHandCursor);
    }
    QLabel::connectNotify(signal);
}

void HotSpot::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QLabel::enterEvent(event);
}

void HotSpot::leaveEvent(QEvent* event) {
    setHovered(false);
    QLabel::leaveEvent(event);
}

// A window that hides under the pointer (the converter's ×) gets no leave: it would come back
// hovered wherever the pointer is then.
void HotSpot::hideEvent(QHideEvent* event) {
    setHovered(false);
    pressed_ = false;
    QLabel::hideEvent(event);
}

void HotSpot::setHovered(bool hovered) {
    if (hovered_ == hovered)
        return;
    hovered_ = hovered;
    repaintFace();
}

void HotSpot::repaintFace() {
    if (answersPointer_)
        update();
}

void HotSpot::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    const bool down = held();
    if (!down && !hovered())
        return;
    // Drawn over the skin in device-independent units, so it is as sharp as the skin at any
    // scale: half a pixel in, the 1 px rim falls on whole pixels; the corners round like the
    // drawn faces'.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(face.height() / 2, 6.0);
    // A light blue glaze keeps dark drawings dark and brightens blue faces; held, a deeper blue.
    painter.setPen(QPen(down ? QColor(10, 60, 150, 170) : QColor(30, 120, 230, 140), 1));
    painter.setBrush(down ? QColor(0, 50, 140, 55) : QColor(140, 200, 255, 64));
    painter.drawRoundedRect(face, radius, radius);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    pressedInside_ = pressed_;
    repaintFace();
    event->accept();
}

void HotSpot::mouseMoveEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && inside != pressedInside_) {
        pressedInside_ = inside;
        repaintFace();
    }
    QLabel::mouseMoveEvent(event);
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    const bool releasedInside = pressed_ && event->button() == Qt::LeftButton &&
                                rect().contains(event->position().toPoint());
    pressed_ = false;
    repaintFace();
    event->accept();
    if (releasedInside)
        click();
}

// The second press of a double-click raises no click, as on the system the windows were designed
// for: a double-click on "复制" or "转繁体" acts once. (QWidget would pass it on as a press.)
void HotSpot::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    repaintFace();
    event->accept();
}

}  // namespace tessly
