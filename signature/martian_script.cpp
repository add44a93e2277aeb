// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/martian_script.h"

namespace tessly {
namespace {

constexpr bool keysDistinctAndNoValueIsAKey() {
    std::array<bool, 0x10000> isKey{};
    for (const MartianEntry& e : MartianTable) {
        if (isKey[e.key])
            return false;
        isKey[e.key] = true;
    }
    for (const MartianEntry& e : MartianTable) {
        if (isKey[e.value])
            return false;
    }
    return true;
}
static_assert(keysDistinctAndNoValueIsAKey(),
              "a rewrite must not depend on the order of the entries nor change a rewritten text");

// Every code unit's replacement (itself when it is no key), so a rewrite is one lookup a unit.
// Surrogate code units are never keys: characters outside the BMP pass whole.
constexpr std::array<char16_t, 0x10000> kReplacement = [] {
    std::array<char16_t, 0x10000> replacement{};
    for (unsigned u = 0; u < replacement.size(); ++u)
        replacement[u] = static_cast<char16_t>(u);
    for (const MartianEntry& e : MartianTable)
        replacement[e.key] = e.value;
    return replacement;
}();

}  // namespace

std::u16string ToMartianScript(std::u16string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = kReplacement[text[i]];
    return out;
}

}  // namespace tessly
