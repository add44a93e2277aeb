// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessly {

// One substitution: every occurrence of key becomes value.
struct MartianEntry {
    char16_t key;
    char16_t value;
};

// 714 common simplified characters, each with its rarer look-alike or sound-alike. Keys are
// distinct and no value is a key, so the order never changes a rewrite and rewriting twice
// changes nothing more.
inline constexpr std::array<MartianEntry, 714> MartianTable{{
#include "signature/martian_table.inc"
}};

// The text with every table key replaced by its value; everything else stays as it is, in place.
std::u16string ToMartianScript(std::u16string_view text);

}  // namespace tessly
