// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tessly {

// A click area over a button drawn in the window's skin: a transparent label without a caption.
// Given a caption, it is a label that shows text and runs a handler when clicked. Assistive
// technology sees a push button named by its caption (or its text) whose one action, "press",
// clicks it; it never takes the keyboard focus.
class HotSpot : public QLabel {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent);

    // What a click does: runs the handler.
    void click();

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace tessly
