// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tessly {

// Maps the Windows faces the windows are designed with onto installed faces: SimSun / 宋体 to
// AR PL UMing CN (a Song face whose box-drawing and CJK glyphs are exactly twice as wide as its
// ASCII ones, so box art keeps its grid), Verdana to DejaVu Sans. Also sets the windows' default
// font. Call once, after the application object exists.
void installFonts();

// Everything the program sets up once before its first window: the fonts above and the program's
// icon (the launcher's palette).
void setUpApplication();

// SimSun at a pixel size: pixels, not points, where the character grid matters.
QFont songFont(int pixelSize);

// Verdana at 10.5 pt, the face of the converter's and the symbol window's text boxes.
QFont verdanaFont();

}  // namespace tessly
