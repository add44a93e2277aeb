// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

namespace tessly::utf8 {

// Leads C0 and C1 could only start overlong two-byte forms, and F5 to FF would go past U+10FFFF.
// These and the continuation bytes 80 to BF all give 0.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool decodeInto(std::string_view bytes, std::u16string& out, std::size_t* badOffset) {
    // Every byte but a continuation starts a code unit, and a four-byte lead one more: well-formed
    // input fills exactly this room, so a long line's text takes one allocation of its own size.
    std::size_t units = 0;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // 国 (E5 9B BD) counts one unit, and F0 9F 98 80 counts two, one for its surrogate pair.
        units += !isContinuation(b) + (b >= 0xF0);
    }
    // The text is sized to the upper bound first and trimmed at the end, so malformed input still
    // never writes past it.
    out.resize(units);
    char16_t* written = out.data();
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            *written++ = lead;
            ++i;
            continue;
        }
        // Chinese text is mostly three-byte sequences: a well-formed one is taken at once, and any
        // other goes through the checks below, which say where it fails.
        if ((lead & 0xF0) == 0xE0 && i + 2 < bytes.size()) {
            const unsigned char second = data[i + 1];
            const unsigned char third = data[i + 2];
            const char32_t cp = (lead & 0x0Fu) << 12 | (second & 0x3Fu) << 6 | (third & 0x3Fu);
            // Checking cp >= 0x800 rejects overlong forms, and the surrogate range is excluded. A
            // sequence failing either check falls through to the general path, which finds the
            // offset.
            if (isContinuation(second) && isContinuation(third) && cp >= 0x800 &&
                (cp < 0xD800 || cp > 0xDFFF)) {
                *written++ = static_cast<char16_t>(cp);
                i += 3;
                continue;
            }
        }
        const std::size_t length = sequenceLength(lead);
        bool wellFormed = length != 0 && i + length <= bytes.size();
        // The mask keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3 and 0x07 for 4.
        char32_t cp = lead & (0x7F >> length);
        // The loop stops at the first byte that is not a continuation. The code point it has built
        // by then is discarded below.
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            wellFormed = isContinuation(data[i + k]);
            cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        // Overlong two-byte forms never get this far, because sequenceLength rejects C0 and C1.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (!wellFormed || overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            // The offset reported is the lead byte of the failing sequence.
            if (badOffset)
                *badOffset = i;
            return false;
        }
        // U+1F600 minus 0x10000 is 0xF600, which splits into D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *written++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *written++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *written++ = static_cast<char16_t>(cp);
        }
        i += length;
    }
    // The text is trimmed to what was written, which is exactly the counted room for well-formed
    // input.
    out.resize(static_cast<std::size_t>(written - out.data()));
    return true;
}

// When decodeInto fails, its partial output is dropped, and only *badOffset tells where decoding
// stopped.
std::optional<std::u16string> decode(std::string_view bytes, std::size_t* badOffset) {
    std::u16string out;
    if (!decodeInto(bytes, out, badOffset))
        return std::nullopt;
    return out;
}

void encodeAppend(std::u16string_view text, std::string& out) {
    const std::size_t start = out.size();
    // Three bytes per unit is the most any unit needs, since a surrogate pair's four bytes fit in
    // the six reserved for its two units.
    out.resize(start + text.size() * 3);
    char* written = out.data() + start;
    const auto put = [&written](char32_t byte) { *written++ = static_cast<char>(byte); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp < 0x80) {
            put(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // A high surrogate followed by a low one combines into one code point, and both units
            // are consumed.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner is written as U+FFFD.
            cp = 0xFFFD;
        }
        // A surrogate pair's four bytes take the room of its two units.
        if (cp < 0x800) {
            put(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            put(0xE0 | (cp >> 12));
            put(0x80 | ((cp >> 6) & 0x3F));
        } else {
            put(0xF0 | (cp >> 18));
            put(0x80 | ((cp >> 12) & 0x3F));
            put(0x80 | ((cp >> 6) & 0x3F));
        }
        // The last continuation byte is common to every multi-byte form.
        put(0x80 | (cp & 0x3F));
    }
    // The string is trimmed from the reserved room to the bytes actually written.
    out.resize(static_cast<std::size_t>(written - out.data()));
}

std::string encode(std::u16string_view text) {
    std::string out;
    encodeAppend(text, out);
    return out;
}

}  // namespace tessly::utf8
