// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/unit_table.h"

namespace tessly::martian {

// 714 common simplified characters, each with its rarer look-alike or sound-alike, in table order.
// Keys are distinct and no value is a key, so the order never changes a rewrite and rewriting twice
// changes nothing more.
std::span<const units::Pair> table();

// The text with every table key replaced by its value; everything else stays as it is, in place.
std::u16string rewrite(std::u16string_view text);

}  // namespace tessly::martian
