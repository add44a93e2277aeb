// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/wrapped_label.h"

#include <QPainter>
#include <QTextLayout>

namespace tessly {
namespace {

// The leading part laid out first: far more than the few lines of a preview hold.
constexpr qsizetype kFirstPart = 4096;

}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Qt lays out a text as a whole (its script runs, its directions, its line breaks), so a label
// holding megabytes would cost seconds on every paint. Only a leading part is laid out, grown
// until the lines that fit the height end within its first half: the text after them then cannot
// move a break or change a glyph of theirs, and they are the lines the whole text would give.
void WrappedLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (qsizetype part = kFirstPart;; part *= 4) {
        const bool whole = part >= text().size();
        // A line feed starts a new line, as in any label; the layout would otherwise draw it as a
        // gap.
        QString shown = whole ? text() : text().left(part);
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(shown, font());
        layout.setTextOption(option);
        layout.beginLayout();
        qsizetype end = 0;
        for (qreal y = 0; y < area.height();) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
            end = line.textStart() + line.textLength();
        }
        layout.endLayout();
        if (whole || end <= part / 2) {
            QPainter painter(this);
            painter.setPen(palette().color(foregroundRole()));
            layout.draw(&painter, area.topLeft());
            return;
        }
    }
}

}  // namespace tessly
