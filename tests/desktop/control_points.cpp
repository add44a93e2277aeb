// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the desktop tests click: for every window, every named control (hot spots, labels
// and boxes), one line of tab-separated fields
//     FORM  CONTROL  X  Y  LEFT  TOP  WIDTH  HEIGHT  CAPTION
// where LEFT TOP WIDTH HEIGHT is the part of the control inside the window's client area, X Y the
// point of it nearest its centre that no other control covers (a click there reaches it), and
// CAPTION the caption drawn under a hot spot or the text a label shows (empty for a box). The
// windows are made as the program makes them, so the points follow their tables.
#include <QApplication>
#include <QRect>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "desktop/window/hot_spot.h"
#include "tests/support/every_window.h"

namespace {

// Nothing reaches the desktop: the windows are only made, never clicked.
class NoDesktop final : public tessly::DesktopServices {
  public:
    void replaceClipboardText(const QString&) override {}
    void openUrl(const QUrl&) override {}
};

QString captionOf(const QWidget& control) {
    const auto* spot = qobject_cast<const tessly::HotSpot*>(&control);
    if (!spot)
        return QString();
    return spot->accessibleName().isEmpty() ? spot->text().trimmed() : spot->accessibleName();
}

// The point of `inside` nearest its centre where a click reaches the control (or a part of it, such
// as a box's viewport); none if other controls cover all of it.
std::optional<QPoint> clickPoint(const QWidget& window, const QWidget& control, QRect inside) {
    std::optional<QPoint> best;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint point(x, y);
            const QWidget* hit = window.childAt(point);
            if (!hit || (hit != &control && !control.isAncestorOf(hit)))
                continue;
            if (!best || (point - inside.center()).manhattanLength() <
                             (*best - inside.center()).manhattanLength())
                best = point;
        }
    }
    return best;
}

void printControls(const QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(&window))
            continue;
        const QRect inside = control->geometry() & window.rect();
        const std::optional<QPoint> at = clickPoint(window, *control, inside);
        if (!at)
            continue;  // no click reaches it
        std::printf("%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s\n", qPrintable(window.objectName()),
                    qPrintable(control->objectName()), at->x(), at->y(), inside.x(), inside.y(),
                    inside.width(), inside.height(), captionOf(*control).toUtf8().constData());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoDesktop desktop;
    for (const tessly::testing::WindowMaker& maker : tessly::testing::kEveryWindow)
        printControls(*maker.make(desktop));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
