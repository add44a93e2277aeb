// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "converter/word_by_word.h"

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

// Where the input stopped being UTF-8: the line, counted from 1 within its input, and the byte,
// counted from 1 within that line.
struct Malformed {
    std::size_t line;
    std::size_t byte;
    bool operator==(const Malformed&) const = default;
};

// Where the filter's output goes, a piece at a time; false when a piece could not be written.
using Sink = std::function<bool(std::string_view)>;

// Cuts a byte stream into lines at LF, CR LF or a lone CR, as the windows' boxes do, and writes
// each line's result followed by the line's own ending. The bytes may come in pieces of any size
// (a CR at the end of one waits for the next to show whether an LF follows), so memory holds one
// line at a time, and a long line's bytes are given back once decoded. A UTF-8 byte-order mark at
// the very start is no part of the first line: it is written as it came.
// The results of the lines that one piece completes go out together, in one write when they are
// not large, before feed() returns: a pipe sees each line as soon as its end has come.
class LineFilter {
  public:
    // `phrases` stands behind the script mappings (nullptr: the character table alone).
    LineFilter(Operation operation, Sink out,
               script::WordByWord* phrases = script::compiledWordByWord());

    // Takes the next bytes and writes the results of the lines they complete. Returns false once
    // the filter has stopped: at a line that is not valid UTF-8 (nothing of it is written, and
    // malformed() says where), at a line too long for the memory left (outOfMemoryLine() names
    // it; nothing of it is written unless its result had run past a write already) or at output
    // that could not be written. It takes no more bytes then.
    bool feed(std::string_view bytes);

    // The input has ended: a last line without an ending goes through too.
    bool finish();

    const std::optional<Malformed>& malformed() const { return malformed_; }

    // The line (counted from 1) that memory ran out on.
    const std::optional<std::size_t>& outOfMemoryLine() const { return outOfMemoryLine_; }

    // The first line (counted from 1) whose script mapping had the character table answer alone
    // for a text with Chinese: the word-by-word tables are not built in, or memory ran out.
    const std::optional<std::size_t>& tableAloneLine() const { return tableAloneLine_; }

  private:
    bool takeHead();
    bool take(std::string_view bytes);
    std::size_t takeTogether(std::string_view lines);
    bool endLine(std::string_view text, std::string_view ending);
    bool writeConverted(std::u16string_view lineEnd, script::Mapping& how);
    bool write(std::u16string_view text);
    bool put(std::string_view bytes);
    bool flush();
    bool stop();
    bool runOutOfMemory();

    Operation operation_;
    Sink out_;
    script::WordByWord* phrases_;
    // The operation maps script word by word, which takes whole lines together (takeTogether).
    bool linesTogether_;
    bool stopped_ = false;
    bool atStart_ = true;  // no byte of the input has been taken yet
    std::string line_;     // the bytes of the line not yet ended, when it began in an earlier piece
    bool endsWithCr_ = false;  // line_ ended with a CR, and the next byte tells whether LF follows
    std::size_t number_ = 1;   // of the line in line_
    std::u16string text_;      // the line being converted, and then its result
    std::string pending_;      // results not yet written
    std::size_t lineStart_ = 0;  // where in pending_ the result of the line in hand begins
    std::optional<Malformed> malformed_;
    std::optional<std::size_t> outOfMemoryLine_;
    std::optional<std::size_t> tableAloneLine_;
};

}  // namespace tessly::filter
