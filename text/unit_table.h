// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tessly::units {

// One replacement: every code unit `from` becomes `to`.
struct Pair {
    char16_t from;
    char16_t to;
};

// Every UTF-16 code unit's replacement, itself when no pair names it: one lookup a unit.
using Table = std::array<char16_t, 0x10000>;

constexpr Table tableOf(std::span<const Pair> pairs) {
    Table table{};
    for (unsigned u = 0; u < table.size(); ++u)
        table[u] = static_cast<char16_t>(u);
    for (const Pair& p : pairs)
        table[p.from] = p.to;
    return table;
}

// Each unit replaced through the table, in place: lengths and positions are kept.
inline void mapInPlace(const Table& table, std::u16string& text) {
    for (char16_t& unit : text)
        unit = table[unit];
}

inline std::u16string mapped(const Table& table, std::u16string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = table[text[i]];
    return out;
}

}  // namespace tessly::units
