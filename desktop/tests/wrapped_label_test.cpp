// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/wrapped_label.h"

#include <gtest/gtest.h>
#include <QImage>

namespace tessly {
namespace {

// Which of the label's 12 px lines (from the top) hold ink.
std::vector<bool> inkedLines(WrappedLabel& label) {
    // grab() renders the label offscreen at its current size.
    const QImage image = label.grab().toImage();
    // The bottom-right pixel is taken as the background colour.
    const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
    // Rounds up: a 36 px image gives 3 lines, a 37 px one 4.
    std::vector<bool> lines(static_cast<std::size_t>((image.height() + 11) / 12), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Ink means more than 64 grey levels darker than the ground, so faint antialiased
            // fringes don't count.
            if (qGray(image.pixel(x, y)) + 64 < qGray(ground))
                lines[static_cast<std::size_t>(y / 12)] = true;
        }
    }
    return lines;
}

TEST(WrappedLabel, WrapsWithinItsWidthAndCutsAtItsHeight) {
    struct Case {
        const char* name;
        QString text;
        std::vector<bool> inked;
    };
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
    label.setFont([] {
        QFont font(QStringLiteral("AR PL UMing CN"));
        font.setPixelSize(12);
        return font;
    }());
    // Room for three 12 px lines; text beyond the third line must not be drawn, so a long run inks
    // exactly three.
    label.resize(169, 36);
    for (const Case& c : cases) {
        label.setText(c.text);
        EXPECT_EQ(inkedLines(label), c.inked) << c.name;
        // The label keeps the full text even when only part of it is shown.
        EXPECT_EQ(label.text(), c.text) << c.name;
    }
}

}  // namespace
}  // namespace tessly
