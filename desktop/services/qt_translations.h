// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTranslator;

namespace tessly {

// Puts Qt's own texts (the text boxes' context menus, for one) into the user's language, from the
// catalogues installed with Qt: the language of QLocale(), the system's unless set otherwise. Any
// Chinese written in traditional characters reads the traditional catalogue, any other Chinese the
// simplified one. Returns the installed translator (the application owns it), or nullptr when no
// catalogue is there for that language and Qt's texts stay in English.
QTranslator* installQtTranslations();

}  // namespace tessly
