// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// UTF-16, the unit in which the text cores count.
namespace tessly::utf16 {

inline bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Length of the character starting at text[pos], in code units: 2 for a surrogate pair, else 1.
inline std::size_t characterLength(std::u16string_view text, std::size_t pos) {
    return isHighSurrogate(text[pos]) && pos + 1 < text.size() && isLowSurrogate(text[pos + 1]) ? 2
                                                                                                : 1;
}

}  // namespace tessly::utf16
