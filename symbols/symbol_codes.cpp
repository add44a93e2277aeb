// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/symbol_codes.h"

namespace tessly::symbols {

// Concatenates the size and font openers, the single character, then one closing tag per opener;
// Wingdings 'T' gives [fts=6][ftf=Wingdings]T[/ft][/ft].
std::u16string code(const Symbol& symbol) {
    std::u16string text = u"[fts=6][ftf=";
    text += symbol.font;
    text += u']';
    text += symbol.character;
    text += u"[/ft][/ft]";
    return text;
}

}  // namespace tessly::symbols
