// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tessly {

// A label that shows its plain text from the top-left corner, wrapped within its width (between
// words where it can, anywhere in a run that is too long, CJK included) and cut at its height.
// text() stays whole, however little of it shows. Only a leading part of the text, long enough for
// the lines that can show, is laid out, so a very long text costs little to paint.
class WrappedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WrappedLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessly
