// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_page_936.h"

#include <array>
#include <cstdint>

namespace tessly::cp936 {
namespace {

struct Cp936Range {
    char16_t first;
    char16_t last;
};

#include "text/cp936_ranges.inc"

// One byte per code unit: direct lookup keeps the per-character cost flat on long texts.
constexpr std::array<std::uint8_t, 0x10000> kWidths = [] {
    std::array<std::uint8_t, 0x10000> widths{};
    for (unsigned u = 0; u < 0x80; ++u)
        widths[u] = 1;
    for (char16_t u : kCp936SingleByteExtras)
        widths[u] = 1;
    for (const Cp936Range& r : kCp936DoubleByteRanges) {
        for (unsigned u = r.first; u <= r.last; ++u)
            widths[u] = 2;
    }
    return widths;
}();

bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Bytes the character led by this code unit takes in the narrow form; an unheld one becomes "?".
std::size_t narrowBytes(char16_t lead) {
    return kWidths[lead] ? kWidths[lead] : 1;
}

}  // namespace

int unitWidth(char16_t unit) {
    return kWidths[unit];
}

std::size_t characterLength(std::u16string_view text, std::size_t pos) {
    return isHighSurrogate(text[pos]) && pos + 1 < text.size() && isLowSurrogate(text[pos + 1]) ? 2
                                                                                                : 1;
}

std::u16string representable(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = characterLength(text, pos);
        out.push_back(kWidths[text[pos]] ? text[pos] : u'?');
        pos += len;
    }
    return out;
}

std::size_t byteLength(std::u16string_view text) {
    std::size_t bytes = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += characterLength(text, pos)) {
        bytes += narrowBytes(text[pos]);
    }
    return bytes;
}

std::size_t prefixWithinBytes(std::u16string_view text, std::size_t maxBytes) {
    std::size_t bytes = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t width = narrowBytes(text[pos]);
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        pos += characterLength(text, pos);
    }
    return pos;
}

}  // namespace tessly::cp936
