// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tessly {

enum class ScriptDirection { ToTraditional, ToSimplified };

// Rewrites a text into the other Chinese script, one character for one, as its code page 936 form:
// every character the code page cannot hold becomes "?", single-byte characters (NUL included)
// pass unchanged, and each double-byte character becomes its counterpart where there is one.
// The result's narrow form has exactly the byte length of the input's.
// Counterparts are chosen word by word where OpenCC is built in and its dictionaries load (头发 →
// 頭髮, 干杯 → 乾杯), and by the character table alone otherwise.
std::u16string mapScript(std::u16string_view text, ScriptDirection direction);

// The same mapping by the character table alone: one fixed counterpart per character.
std::u16string mapScriptByTable(std::u16string_view text, ScriptDirection direction);

}  // namespace tessly
