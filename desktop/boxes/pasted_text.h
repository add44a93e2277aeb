// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QString>
#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

namespace tessly {

// How long a paste may wait for the clipboard's owner, from the key press or click to the box
// taking the text or giving up. Whatever the owner does (nothing, a list of formats without end, a
// transfer in parts that trickles), the window answers again after this at the latest.
inline constexpr int kPasteDeadlineMs = 4000;

// The text a paste from the clipboard (or, for QClipboard::Selection, the X11 primary selection)
// brings, empty when it holds no text; no value when its owner did not give it by the deadline.
// On X11 another program's clipboard is read on a connection of our own (see SelectionReader):
// Qt's reading waits 5 s for each of up to three questions. Our own copy, and the clipboard of
// platforms without a server (offscreen), are read through Qt, which answers at once.
std::optional<QString> clipboardText(QClipboard::Mode mode);

// The text a drop brings, as clipboardText: a drag from another X11 program is read from it by the
// same deadline, one from this program through Qt.
std::optional<QString> droppedText(const QDropEvent& event);

// The plain text of data that answers at once (our own), empty if it has none: its plain text, or
// its addresses one a line.
QString pastedText(const QMimeData* source);

// Whether `source` is what the clipboard (or the primary selection) holds: asking its owner whether
// it offers text could wait as long as a paste, so a box offers "Paste" without asking, and the
// paste itself asks.
bool isClipboardData(const QMimeData* source);

// Says for a moment, under `box` in its window, that the clipboard did not answer: a note that
// takes no focus and no clicks and goes away by itself.
void sayClipboardDidNotAnswer(QWidget* box);

// The note's object name.
inline constexpr char kPasteNoticeName[] = "PasteNotice";

}  // namespace tessly
