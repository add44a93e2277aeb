// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/wrapped_label.h"

#include <QPainter>
#include <QTextLayout>

namespace tessly {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    // A line feed starts a new line, as in any label; the layout would otherwise draw it as a gap.
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0; y < area.height();) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

}  // namespace tessly
