// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tessly {

// A click area over a button drawn in the window's skin: a transparent label without a caption.
// Given a caption, it is a label that shows text and runs a handler when clicked. Assistive
// technology sees a push button named by its caption (or its text) whose one action, "press",
// clicks it; it never takes the keyboard focus.
//
// Once something listens to its clicks, it answers the pointer: the pointing hand over it, a light
// glaze over the drawn face while the pointer is on it and a darker one while the button is held
// there. Elsewhere it paints nothing of its own.
class HotSpot : public QLabel {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent);

    // What a click does: runs the handler.
    void click();

    // Whether the face shows hovered or held, as painted.
    bool hovered() const;
    bool held() const;

  signals:
    void clicked();

  protected:
    void connectNotify(const QMetaMethod& signal) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void setHovered(bool hovered);
    void repaintFace();  // after the hovered or held look changed

    bool answersPointer_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    bool pressedInside_ = false;  // the held button is over the hot spot
};

}  // namespace tessly
