// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The narrow form of a text: code page 936 (GBK), as the desktop's narrow interfaces and QQ count
// it.
namespace tessly::cp936 {

// Every code unit's width, one byte each (code_page_936.cpp): the two look-ups below run once per
// character in every text engine, so they are inline.
extern const std::array<std::uint8_t, 0x10000> kUnitWidths;

// Bytes that one UTF-16 code unit takes in code page 936: 1 or 2, or 0 when the code page cannot
// hold it (every surrogate code unit among them).
inline int unitWidth(char16_t unit) {
    return kUnitWidths[unit];
}

// The text as its narrow form reads back: every character the code page cannot hold (a surrogate
// pair being one character, a lone surrogate another) becomes one "?".
std::u16string representable(std::u16string_view text);

// Bytes of the narrow form: each held character counts its width, each other character one "?".
std::size_t byteLength(std::u16string_view text);

// The longest prefix, in code units, whose narrow form fits in maxBytes; it never ends inside a
// character (a double-byte character or a surrogate pair stays whole or goes whole).
std::size_t prefixWithinBytes(std::u16string_view text, std::size_t maxBytes);

}  // namespace tessly::cp936
