#pragma once

#include <string>
#include <string_view>

namespace tessly {

enum class ScriptDirection { ToTraditional, ToSimplified };

// Rewrites a text into the other Chinese script, one character for one, as its code page 936 form:
// every character the code page cannot hold becomes "?", single-byte characters (NUL included)
// pass unchanged, and each double-byte character becomes its counterpart where there is one.
// The result's narrow form has exactly the byte length of the input's.
std::u16string mapScript(std::u16string_view text, ScriptDirection direction);

}  // namespace tessly
