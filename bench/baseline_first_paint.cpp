// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: a bare Qt 6 program showing a 520 x 372 window with the launcher's
// background picture and one line of Chinese text, ending at its first paint.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "bench/first_paint.h"

namespace {

class Picture final : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QSvgRenderer(QStringLiteral(":/skins/form1.svg")).render(&painter, QRectF(0, 0, 520, 374));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    Picture window;
    window.setFixedSize(520, 372);
    QLabel line(QStringLiteral("QQ个性美化工具箱"), &window);
    line.move(20, 20);
    window.show();
    FirstPaint done(&window, "main to first paint", clock);
    return QApplication::exec();
}
