// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tessly::script {

enum class Direction { ToTraditional, ToSimplified };

// How a mapping chose its counterparts.
enum class Mapping {
    WordByWord,  // word by word, or the text holds no Chinese to choose for
    TableAlone,  // the text holds Chinese, but the word-by-word tables are not built in or could
                 // not run (memory ran out): the character table answered alone
};

// Rewrites a text into the other Chinese script, one character for one: each double-byte character
// of code page 936 becomes its counterpart where there is one, and every other character (the
// code page's single-byte ones, NUL included, and those it cannot hold: emoji, Hangul, characters
// outside the BMP) stays as it is, in place. The result has the input's length in code units and
// its narrow form the input's byte length.
// Counterparts are chosen word by word, as OpenCC's Taiwan-standard conversion chooses them, where
// its dictionaries are compiled in (头发 → 頭髮, 干杯 → 乾杯), and by the character table alone
// otherwise. Any thread may call it.
std::u16string map(std::u16string_view text, Direction direction);

// The same, also saying how the counterparts were chosen.
std::u16string map(std::u16string_view text, Direction direction, Mapping& how);

// The same mapping by the character table alone: one fixed counterpart per character.
std::u16string mapByTable(std::u16string_view text, Direction direction);

}  // namespace tessly::script
