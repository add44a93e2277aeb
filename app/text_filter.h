// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// Where the input stopped being UTF-8: the line, counted from 1 within its input, and the byte,
// counted from 1 within that line.
struct Malformed {
    std::size_t line;
    std::size_t byte;
    bool operator==(const Malformed&) const = default;
};

// Cuts a byte stream into lines at LF, CR LF or a lone CR, as the windows' boxes do, and turns each
// line into its result followed by the line's own ending. The bytes may come in pieces of any size
// (a CR at the end of one waits for the next to show whether an LF follows), so memory holds one
// line at a time.
class LineFilter {
  public:
    explicit LineFilter(Operation operation) : operation_(operation) {}

    // Takes the next bytes and appends to `out` the results of the lines they complete. Returns
    // false once a line is not valid UTF-8: nothing of that line is appended, malformed() says
    // where, and no more bytes are taken.
    bool feed(std::string_view bytes, std::string& out);

    // The input has ended: a last line without an ending goes through too.
    bool finish(std::string& out);

    const std::optional<Malformed>& malformed() const { return malformed_; }

  private:
    bool endLine(std::string_view ending, std::string& out);

    Operation operation_;
    std::string line_;         // the bytes of the line not yet ended
    bool endsWithCr_ = false;  // line_ ended with a CR, and the next byte tells whether LF follows
    std::size_t number_ = 1;   // of the line in line_
    std::optional<Malformed> malformed_;
};

}  // namespace tessly::filter
