// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_rules.h"

#include <algorithm>

#include "text/code_page_936.h"
#include "text/utf16.h"

namespace tessly::signature {
namespace {

// Every non-overlapping occurrence of `from`, scanning once from the left, becomes `to`.
std::u16string replaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::u16string_view::npos;
         hit = text.find(from, start)) {
        out.append(text.substr(start, hit - start));
        out.append(to);
        start = hit + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::u16string addSpaces(std::u16string_view text) {
    std::u16string spaced;
    spaced.reserve(text.size() * 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf16::characterLength(text, pos);
        spaced.append(text.substr(pos, length));
        spaced.push_back(u' ');
        pos += length;
    }
    std::u16string_view trimmed = spaced;
    trimmed.remove_prefix(std::min(trimmed.find_first_not_of(u' '), trimmed.size()));
    trimmed.remove_suffix(trimmed.size() - (trimmed.find_last_not_of(u' ') + 1));
    return replaceAll(trimmed, u"  ", u"");
}

std::u16string addSymbols(std::u16string_view text) {
    constexpr std::u16string_view head = u"\u2197\u2121";                     // ↗℡
    constexpr std::u16string_view tail = u"\u2570\u2606";                     // ╰☆
    constexpr std::u16string_view doubledHead = u"\u2197\u2121\u2197\u2121";  // ↗℡↗℡
    constexpr std::u16string_view doubledTail = u"\u2570\u2606\u2570\u2606";  // ╰☆╰☆
    std::u16string framed(head);
    framed.append(text);
    framed.append(tail);
    return replaceAll(replaceAll(framed, doubledHead, head), doubledTail, tail);
}

}  // namespace tessly::signature
