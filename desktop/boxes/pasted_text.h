// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMimeData;

namespace tessly {

// The plain text a paste or drop of `source` brings, or an empty text if it brings none.
//
// Reading the clipboard on X11 asks the program that owns it, and each question to an owner that
// never answers (a hung or stopped program) waits Qt's whole clipboard timeout (5 s) before it
// gives up. Qt's own readers ask several times for one paste: QMimeData::text() asks for UTF-8
// text, then plain text, then a list of addresses, the format list being asked for again each time
// it came back empty (three waits); QLineEdit's context menu reads the whole text only to enable
// "Paste". This asks for the list of formats once, and for the text only if that list offers it:
// an owner that never answers costs one wait.
QString pastedText(const QMimeData* source);

// Whether `source` is what the clipboard holds: asking its owner whether it offers text could wait
// as long as a paste, so a box offers "Paste" without asking, and the paste itself asks.
bool isClipboardData(const QMimeData* source);

}  // namespace tessly
