// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/martian_script.h"

namespace tessly::martian {
namespace {

// The included entries fill the table, and the count is held at the 714 the header states.
constexpr units::Pair kTable[] = {
#include "signature/martian_table.inc"
};
static_assert(std::size(kTable) == 714);

// The first pass marks each key and fails on a repeat. The second pass fails if any value is a
// marked key. 0x10000 flags cover every UTF-16 unit.
constexpr bool keysDistinctAndNoValueIsAKey() {
    std::array<bool, 0x10000> isKey{};
    for (const units::Pair& e : kTable) {
        if (isKey[e.from])
            return false;
        isKey[e.from] = true;
    }
    for (const units::Pair& e : kTable) {
        if (isKey[e.to])
            return false;
    }
    return true;
}
static_assert(keysDistinctAndNoValueIsAKey(),
              "a rewrite must not depend on the order of the entries nor change a rewritten text");

// Surrogate code units are never keys: characters outside the BMP pass whole.
constexpr units::Table kReplacement = units::tableOf(kTable);

}  // namespace

std::span<const units::Pair> table() {
    return kTable;
}

std::u16string rewrite(std::u16string_view text) {
    return units::mapped(kReplacement, text);
}

}  // namespace tessly::martian
