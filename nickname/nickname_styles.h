// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessly::nickname {

// A nickname style frames the nickname with a run of symbols before and after it.
struct Style {
    std::u16string_view prefix;
    std::u16string_view suffix;
};

inline constexpr std::array<Style, 6> kStyles{{
    {u"\u3013\u25C7", u"\u2570\u2606"},    // 〓◇ … ╰☆
    {u"\u2570\u2606", u"\uFF3E\u2605"},    // ╰☆ … ＾★
    {u"\u2197||", u"\u2121\u2198\u306E"},  // ↗|| … ℡↘の
    {u"o\u03BF\u309E", u"o\u03BF\u309E"},  // oοゞ … oοゞ (Latin o, Greek omicron)
    {u"\uFE36\u3123", u"\u311C\uFE35"},    // ︶ㄣ … ㄜ︵
    {u"^_^", u"\u2248\u2299"},             // ^_^ … ≈⊙
}};

// The nickname, used whole (no trimming), between the style's prefix and suffix.
std::u16string apply(const Style& style, std::u16string_view nickname);

}  // namespace tessly::nickname
