// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/hot_spot.h"

#include <QMouseEvent>

namespace tessly {

HotSpot::HotSpot(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    // User text is shown as typed, never as markup or with mnemonics.
    setTextFormat(Qt::PlainText);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

}  // namespace tessly
