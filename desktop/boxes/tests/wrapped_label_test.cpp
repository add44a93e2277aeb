// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/boxes/wrapped_label.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace tessly {
namespace {

// Which of the label's 12 px lines (from the top) hold ink.
std::vector<bool> inkedLines(WrappedLabel& label) {
    // The bottom-right pixel is taken as the background colour. The number of bands rounds up: a
    // 36 px label gives (36 + 11) / 12 = 3 bands, and a 40 px one gives 4.
    const QImage image = label.grab().toImage();
    const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
    std::vector<bool> lines(static_cast<std::size_t>((image.height() + 11) / 12), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as ink only when its gray is more than 64 levels darker than the
            // background's, so faint pixels mark no band.
            if (qGray(image.pixel(x, y)) + 64 < qGray(ground))
                lines[static_cast<std::size_t>(y / 12)] = true;
        }
    }
    return lines;
}

QFont songFont12() {
    QFont font(QStringLiteral("AR PL UMing CN"));
    // The 12 px size matches the 12 px bands that inkedLines counts.
    font.setPixelSize(12);
    return font;
}

// A label that lays out its whole text: what it shows is the reference.
class WholeTextLabel final : public QLabel {
  public:
    WholeTextLabel() : QLabel(nullptr) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QString shown = text();
        // A line separator breaks the line inside the one paragraph, so the whole text stays a
        // single layout, as the label under test is expected to show it.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(shown, font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Lines are laid out only while the next one starts inside the contents. With 12 px lines
        // and a height of 36, lines start at y 0, 12 and 24, and the loop stops at 36. A line that
        // reaches past the bottom is still drawn and clipped.
        for (qreal y = 0; y < contentsRect().height();) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(contentsRect().width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, contentsRect().topLeft());
    }
};

// The comparison is pixel for pixel against the reference label, for each case, in a one-line size
// and a three-line size.
TEST(WrappedLabel, ShowsALongTextExactlyAsALayoutOfTheWholeTextWould) {
    const auto times = [](const QString& piece, int n) { return piece.repeated(n); };
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"short", QStringLiteral("个性签名 abc")},
        {"chinese", times(QStringLiteral("简体中文，国家发展。"), 20000)},
        {"words", times(QStringLiteral("word "), 40000)},
        {"spaces to near the first part's half, then a run with no break",
         QString(2040, QChar(u' ')) + QString(40000, QChar(u'x'))},
        {"a run of spaces, then chinese",
         QString(10000, QChar(u' ')) + times(QStringLiteral("签"), 9000)},
        {"short lines", times(QStringLiteral("一\n"), 30000)},
        {"right to left and numbers",
         times(QStringLiteral("\u05E9\u05DC\u05D5\u05DD 123 \u0645\u0631\u062D\u0628\u0627 abc "),
               5000)},
        // Lines that hold thousands of code units: only a long leading part shows them whole.
        {"piled combining marks", times(QStringLiteral("e") + QString(200, QChar(0x0301)), 400)},
        {"zero-width spaces", times(QString(300, QChar(0x200B)) + QStringLiteral("签"), 400)},
    };
    for (const QSize size : {QSize(292, 12), QSize(169, 36)}) {
        WrappedLabel label(nullptr);
        WholeTextLabel reference;
        // Both labels get the same font and size, so the two images can differ only by how the
        // text was laid out.
        for (QLabel* l : {static_cast<QLabel*>(&label), static_cast<QLabel*>(&reference)}) {
            l->setFont(songFont12());
            l->resize(size);
        }
        for (const Case& c : cases) {
            label.setText(c.text);
            reference.setText(c.text);
            // Several cases run to tens of thousands of characters, far more than the label can
            // show.
            EXPECT_EQ(label.grab().toImage(), reference.grab().toImage())
                << c.name << " in " << size.width() << " x " << size.height();
        }
    }
}

TEST(WrappedLabel, WrapsWithinItsWidthAndCutsAtItsHeight) {
    struct Case {
        const char* name;
        QString text;
        std::vector<bool> inked;
    };
    // Long texts ink all three bands and stop at the label's height. "a\nb" inks exactly two
    // bands, and empty text inks none.
    const Case cases[] = {
        {"short text on the top line", QStringLiteral("abc"), {true, false, false}},
        {"a run with no break", QString(200, QChar(u'x')), {true, true, true}},
        {"chinese", QString(60, QChar(u'签')), {true, true, true}},
        {"words",
         QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen "
                        "fourteen fifteen sixteen"),
         {true, true, true}},
        {"line feed", QStringLiteral("a\nb"), {true, true, false}},
        {"empty", QString(), {false, false, false}},
    };
    WrappedLabel label(nullptr);
    label.setFont(songFont12());
    // A height of 36 px gives inkedLines three 12 px bands to check.
    label.resize(169, 36);
    for (const Case& c : cases) {
        label.setText(c.text);
        EXPECT_EQ(inkedLines(label), c.inked) << c.name;
        // text() must give back the whole text set, even when only part of it is shown.
        EXPECT_EQ(label.text(), c.text) << c.name;
    }
}

}  // namespace
}  // namespace tessly
