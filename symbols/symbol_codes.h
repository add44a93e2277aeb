// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessly::symbols {

// What the code box shows before the first symbol is clicked, and after a copy.
inline constexpr std::u16string_view kInitialText = u"请点击需要的图案";
inline constexpr std::u16string_view kCopiedText = u"复制成功\uFF0C用于粘贴";

inline constexpr std::u16string_view kWingdings = u"Wingdings";
inline constexpr std::u16string_view kWebdings = u"Webdings";

// A symbol of a message board: one printable ASCII character shown in a symbol font.
struct Symbol {
    std::u16string_view font;
    char16_t character;
};

// The message-board code that shows a symbol: size 6, the font, the character, both tags closed.
std::u16string code(const Symbol& symbol);

// The 38 symbols of the window, left to right and row by row (hot spots Label1 to Label38).
inline constexpr std::array<Symbol, 38> kSymbols{{
    // Row 1
    {kWingdings, u'T'},
    {kWingdings, u'Y'},
    {kWingdings, u'O'},
    {kWingdings, u'A'},
    {kWingdings, u'J'},
    {kWingdings, u'K'},
    {kWingdings, u'L'},
    {kWingdings, u'\''},
    {kWingdings, u'Z'},
    {kWingdings, u'V'},
    {kWingdings, u'N'},
    // Row 2
    {kWingdings, u'i'},
    {kWingdings, u'd'},
    {kWingdings, u'f'},
    {kWingdings, u'h'},
    {kWingdings, u'j'},
    {kWingdings, u'z'},
    {kWingdings, u'v'},
    {kWingdings, u'2'},
    {kWingdings, u'4'},
    {kWingdings, u'~'},
    // Row 3
    {kWingdings, u'!'},
    {kWingdings, u'@'},
    {kWingdings, u'^'},
    {kWingdings, u'*'},
    {kWingdings, u'('},
    {kWebdings, u'8'},
    {kWebdings, u'9'},
    {kWebdings, u'2'},
    {kWebdings, u'a'},
    // Row 4
    {kWebdings, u'G'},
    {kWebdings, u'H'},
    {kWebdings, u'J'},
    {kWebdings, u'.'},
    {kWebdings, u'/'},
    {kWebdings, u'Y'},
    {kWebdings, u'B'},
    {kWebdings, u'P'},
}};

}  // namespace tessly::symbols
