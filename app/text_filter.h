// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tessly {
class PhraseConverter;
}

// The command-line filter over the text core: each input line is one box's text, as the windows
// would hold it, and comes out through the chosen operation with its own line ending.
namespace tessly::filter {

enum class Operation { Martian, Traditional, Simplified, Spaces, Symbols, Nickname };

struct OperationInfo {
    Operation operation;
    std::string_view name;
    std::string_view summary;
};

inline constexpr OperationInfo kOperations[] = {
    {Operation::Martian, "martian", "rewrite in Martian script (转火星)"},
    {Operation::Traditional, "traditional", "simplified to traditional Chinese (转繁体)"},
    {Operation::Simplified, "simplified", "traditional to simplified Chinese (转简体)"},
    {Operation::Spaces, "spaces", "one space between characters (加空格)"},
    {Operation::Symbols, "symbols", "wrap in ↗℡ … ╰☆ (加符号)"},
    {Operation::Nickname, "nickname", "the six nickname styles, one per line"},
};

std::optional<Operation> operationNamed(std::string_view name);

// One line's text (without its line ending) through the operation; for Nickname the six styles
// with `lineEnd` between them.
std::u16string apply(Operation operation, std::u16string_view line, std::u16string_view lineEnd);

// Reads UTF-8 lines from `in`, writes each result and its original line ending to `out`, one
// line at a time, so memory stays bounded by the longest line. On malformed UTF-8 it stops before
// writing anything of that line, says where on `err`, and returns 1; otherwise 0. Where a script
// mapping of a line with Chinese gets the character table's answer alone, `err` is told so once.
int run(Operation operation, std::istream& in, std::ostream& out, std::ostream& err);

// The same with the given phrase converter behind the script mappings (nullptr: none).
int run(Operation operation, std::istream& in, std::ostream& out, std::ostream& err,
        PhraseConverter* phrases);

}  // namespace tessly::filter
