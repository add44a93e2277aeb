// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/hot_spot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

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
    emit clicked();
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    const bool releasedInside = pressed_ && event->button() == Qt::LeftButton &&
                                rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (releasedInside)
        click();
}

// The second press of a double-click raises no click, as on the system the windows were designed
// for: a double-click on "复制" or "转繁体" acts once. (QWidget would pass it on as a press.)
void HotSpot::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    event->accept();
}

}  // namespace tessly
