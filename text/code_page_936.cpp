// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_page_936.h"

#include <array>
#include <cstdint>

#include "text/utf16.h"

namespace tessly::cp936 {
namespace {

struct Cp936Range {
    char16_t first;
    char16_t last;
};

#include "text/cp936_ranges.inc"

}  // namespace

// One byte per code unit: direct lookup keeps the per-character cost flat on long texts.
constexpr std::array<std::uint8_t, 0x10000> kUnitWidths = [] {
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

namespace {

// Bytes the character led by this code unit takes in the narrow form; an unheld one becomes "?".
std::size_t narrowBytes(char16_t lead) {
    return kUnitWidths[lead] ? kUnitWidths[lead] : 1;
}

}  // namespace

std::u16string representable(std::u16string_view text) {
    std::u16string out(text.size(), u'?');
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += utf16::characterLength(text, pos))
        out[written++] = kUnitWidths[text[pos]] ? text[pos] : u'?';
    out.resize(written);
    return out;
}

std::size_t byteLength(std::u16string_view text) {
    std::size_t bytes = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += utf16::characterLength(text, pos)) {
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
        pos += utf16::characterLength(text, pos);
    }
    return pos;
}

}  // namespace tessly::cp936
