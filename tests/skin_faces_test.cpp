// SPDX-License-Identifier: GPL-3.0-or-later
// Every hot spot of every window lies over the button face that the window's skin draws for it,
// and every box inside the frame drawn for it: the skin's element whose id is the control's
// designed name.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "converter/converter_window.h"
#include "desktop/window/hot_spot.h"
#include "group_names/group_names_window.h"
#include "signature/signature_window.h"
#include "symbols/symbols_window.h"
#include "tests/support/every_window.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// A face's 1 px border is stroked on half-pixel coordinates, and its bounds reach half a pixel past
// the line on either side; rounded outwards to whole pixels, a border drawn along the hot spot's
// edge, antialiased into the pixel beside it, stands one pixel beyond it.
constexpr int kStrokeEdge = 1;

// Each window's skin is named after its form: Form8 draws skins/form8.svg.
QString skinOf(const QWidget& window) {
    return QStringLiteral(":/skins/%1.svg").arg(window.objectName().toLower());
}

// Where the skin draws an element, in pixels of the window's client area, which shows the skin
// unscaled at its own size from the top-left corner.
QRect drawnRect(const QSvgRenderer& skin, const QString& id) {
    const QRectF inDocument = skin.transformForElement(id).mapRect(skin.boundsOnElement(id));
    const QRectF view = skin.viewBoxF();
    const QTransform toWindow = QTransform::fromScale(skin.defaultSize().width() / view.width(),
                                                      skin.defaultSize().height() / view.height())
                                    .translate(-view.x(), -view.y());
    return toWindow.mapRect(inDocument).toAlignedRect();
}

// Hot spots that lie over a drawn face: those with a drawn caption (their accessible name). The
// labels that show text of their own (a preview line, the nickname styles, the group link) lie
// over plain skin and have none.
std::vector<HotSpot*> hotSpotsOverFaces(const QWidget& window) {
    std::vector<HotSpot*> spots;
    for (HotSpot* spot : window.findChildren<HotSpot*>())
        if (!spot->accessibleName().isEmpty())
            spots.push_back(spot);
    return spots;
}

// A hot spot by its window's and its own designed names.
struct Spot {
    const char* form;
    const char* name;
};

bool isOneOf(const QWidget& window, const HotSpot& spot, std::initializer_list<Spot> spots) {
    return std::any_of(spots.begin(), spots.end(), [&](const Spot& s) {
        return window.objectName() == QLatin1String(s.form) &&
               spot.objectName() == QLatin1String(s.name);
    });
}

// Hot spots designed over the middle of a larger drawn button, which they do not cover whole.
bool liesOverTheMiddle(const QWidget& window, const HotSpot& spot) {
    return isOneOf(window, spot,
                   {{GroupNamesWindow::kForm, GroupNamesWindow::kClearAll},
                    {GroupNamesWindow::kForm, GroupNamesWindow::kCopyAll},
                    {SymbolsWindow::kForm, SymbolsWindow::kCopy},
                    {SymbolsWindow::kForm, SymbolsWindow::kEditMessage}});
}

// Hot spots designed to reach past the window's edge; only their part inside takes clicks.
bool reachesPastTheEdge(const QWidget& window, const HotSpot& spot) {
    return isOneOf(window, spot,
                   {{ConverterWindow::kForm, ConverterWindow::kHide},
                    {SignatureWindow::kForm, SignatureWindow::kMore}});
}

std::string describe(QRect rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

class SkinFacesTest : public ::testing::Test {
  protected:
    ~SkinFacesTest() override {
        // At rest: what the windows queued is delivered before the next test.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing::FakeDesktop desktop;
};

TEST_F(SkinFacesTest, EveryHotSpotCoversTheFaceDrawnUnderIt) {
    for (const testing::WindowMaker& row : testing::kEveryWindow) {
        const std::unique_ptr<QWidget> window = row.make(desktop);
        const QSvgRenderer skin(skinOf(*window));
        ASSERT_TRUE(skin.isValid()) << row.name;
        const std::vector<HotSpot*> spots = hotSpotsOverFaces(*window);
        EXPECT_FALSE(spots.empty()) << row.name;
        for (const HotSpot* spot : spots) {
            const QString name = spot->objectName();
            SCOPED_TRACE(std::string(row.name) + " " + name.toStdString() + " (" +
                         spot->accessibleName().toStdString() + ")");
            ASSERT_TRUE(skin.elementExists(name)) << "no face with this id in the skin";
            const QRect face = drawnRect(skin, name);
            ASSERT_FALSE(face.isEmpty());
            // Only the part inside the window takes clicks, and it is what covers the face.
            const QRect inside = spot->geometry() & window->rect();
            const std::string where = "hot spot " + describe(inside) + ", face " + describe(face);
            if (liesOverTheMiddle(*window, *spot)) {
                EXPECT_GT(face.width(), inside.width()) << where;
                const QPointF offCentre = QRectF(face).center() - QRectF(inside).center();
                EXPECT_LE(offCentre.manhattanLength(), kStrokeEdge) << where;
            } else {
                EXPECT_TRUE(inside.adjusted(-kStrokeEdge, -kStrokeEdge, kStrokeEdge, kStrokeEdge)
                                .contains(face))
                    << where;
            }
        }
    }
}

// The boxes: the controls that take text (one-line and multi-line).
std::vector<QWidget*> boxesOf(const QWidget& window) {
    std::vector<QWidget*> boxes;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
            boxes.push_back(control);
    return boxes;
}

TEST_F(SkinFacesTest, EveryBoxLiesInTheFrameDrawnForIt) {
    int boxes = 0;
    for (const testing::WindowMaker& row : testing::kEveryWindow) {
        const std::unique_ptr<QWidget> window = row.make(desktop);
        const QSvgRenderer skin(skinOf(*window));
        for (const QWidget* box : boxesOf(*window)) {
            ++boxes;
            const QString name = box->objectName();
            SCOPED_TRACE(std::string(row.name) + " " + name.toStdString());
            ASSERT_TRUE(skin.elementExists(name)) << "no frame with this id in the skin";
            const QRect frame = drawnRect(skin, name);
            EXPECT_TRUE(frame.contains(box->geometry()))
                << "box " << describe(box->geometry()) << ", frame " << describe(frame);
        }
    }
    EXPECT_GT(boxes, 0);
}

TEST_F(SkinFacesTest, EveryHotSpotLiesInsideItsWindowAndTakesNoFocus) {
    for (const testing::WindowMaker& row : testing::kEveryWindow) {
        const std::unique_ptr<QWidget> window = row.make(desktop);
        for (const HotSpot* spot : window->findChildren<HotSpot*>()) {
            SCOPED_TRACE(std::string(row.name) + " " + spot->objectName().toStdString());
            EXPECT_TRUE(window->rect().contains(spot->geometry().topLeft()));
            EXPECT_NE(window->rect().contains(spot->geometry()),
                      reachesPastTheEdge(*window, *spot));
            EXPECT_EQ(spot->focusPolicy(), Qt::NoFocus);
        }
    }
}

// Every id in the skin, with how often it is given.
std::map<QString, int> idsIn(const QString& skinPath) {
    QFile file(skinPath);
    std::map<QString, int> ids;
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().hasAttribute(QLatin1String("id")))
            ++ids[xml.attributes().value(QLatin1String("id")).toString()];
    EXPECT_FALSE(xml.hasError()) << skinPath.toStdString() << ": "
                                 << xml.errorString().toStdString();
    return ids;
}

TEST_F(SkinFacesTest, EverySkinGivesEachIdOnce) {
    // An id given twice leaves the renderer to pick one of the elements as the face.
    for (const testing::WindowMaker& row : testing::kEveryWindow) {
        const std::unique_ptr<QWidget> window = row.make(desktop);
        const std::map<QString, int> ids = idsIn(skinOf(*window));
        EXPECT_FALSE(ids.empty()) << row.name;
        for (const auto& [id, count] : ids)
            EXPECT_EQ(count, 1) << row.name << " " << id.toStdString();
    }
}

}  // namespace
}  // namespace tessly
