#include "script/script_mapping.h"

#include "script/code_page_936.h"

#include <array>
#include <span>

namespace tessly {
namespace {

struct ScriptPair {
    char16_t from;
    char16_t to;
};

#include "script/script_table.inc"

using Counterparts = std::array<char16_t, 0x10000>;

// Every code unit's counterpart (itself when it has none): one lookup a character.
constexpr Counterparts counterparts(std::span<const ScriptPair> pairs) {
    Counterparts table{};
    for (unsigned u = 0; u < table.size(); ++u)
        table[u] = static_cast<char16_t>(u);
    for (const ScriptPair& p : pairs)
        table[p.from] = p.to;
    return table;
}

constexpr Counterparts kTraditional = counterparts(kToTraditional);
constexpr Counterparts kSimplified = counterparts(kToSimplified);

}  // namespace

std::u16string mapScript(std::u16string_view text, ScriptDirection direction) {
    const Counterparts& table =
        direction == ScriptDirection::ToTraditional ? kTraditional : kSimplified;
    // Pairs join double-byte characters only, so a held single-byte character and the "?" that
    // stands for an unheld one map to themselves and every byte length is kept.
    std::u16string out = cp936::representable(text);
    for (char16_t& unit : out)
        unit = table[unit];
    return out;
}

}  // namespace tessly
