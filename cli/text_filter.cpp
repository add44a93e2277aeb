// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_filter.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "converter/script_mapping.h"
#include "nickname/nickname_styles.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"
#include "text/code_page_936.h"
#include "text/utf16.h"
#include "text/utf8.h"

namespace tessly::filter {

std::optional<Operation> operationNamed(std::string_view name) {
    for (const OperationInfo& info : kOperations) {
        if (info.name == name)
            return info.operation;
    }
    return std::nullopt;
}

namespace {

// The six nickname styles of a line in turn, `lineEnd` between each two, piece by piece.
template <typename Take>
void eachStyle(std::u16string_view line, std::u16string_view lineEnd, Take take) {
    for (std::size_t k = 0; k < std::size(nickname::kStyles); ++k) {
        if (k > 0)
            take(lineEnd);
        take(nickname::apply(nickname::kStyles[k], line));
    }
}

// Lines longer than this give their bytes back once decoded, before they are converted, and their
// text's room once written.
constexpr std::size_t kLongLine = 1 << 20;

// Results are written when this many bytes wait, or when the bytes at hand are used up.
constexpr std::size_t kWriteAt = 1 << 20;

// Code units encoded at a time: room for their UTF-8 is set aside once, so writing a result never
// allocates.
constexpr std::size_t kPiece = 1 << 16;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Finds the line breaks of a piece in turn: each LF by memchr, looked for again only once passed
// (so lines ended by lone CRs cost no search to the piece's end each), and any CR before it.
class LineBreaks {
  public:
    explicit LineBreaks(std::string_view bytes)
        : bytes_(bytes), lf_(std::min(bytes.find('\n'), bytes.size())) {}

    // Where the first line break from `pos` on stands, or the piece's size.
    std::size_t from(std::size_t pos) {
        if (lf_ < pos)
            lf_ = std::min(bytes_.find('\n', pos), bytes_.size());
        return std::min(bytes_.substr(0, lf_).find('\r', pos), lf_);
    }

  private:
    std::string_view bytes_;
    std::size_t lf_;  // the first LF from the last place asked on
};

// Where the whole lines of `bytes` from `pos` on end: after the last LF among the next kPiece
// bytes, or at `pos` where there is none.
std::size_t wholeLines(std::string_view bytes, std::size_t pos) {
    const std::size_t lf = bytes.substr(0, std::min(bytes.size(), pos + kPiece)).rfind('\n');
    return lf == std::string_view::npos || lf < pos ? pos : lf + 1;
}

// The lines that whole lines hold: an LF ends one, and so does a CR that no LF follows.
std::size_t lineCount(std::string_view lines) {
    std::size_t count = static_cast<std::size_t>(std::ranges::count(lines, '\n'));
    for (std::size_t cr = lines.find('\r'); cr != std::string_view::npos;
         cr = lines.find('\r', cr + 1))
        count += cr + 1 == lines.size() || lines[cr + 1] != '\n';
    return count;
}

}  // namespace

LineFilter::LineFilter(Operation operation, Sink out, script::WordByWord* phrases)
    : operation_(operation),
      out_(std::move(out)),
      phrases_(phrases),
      linesTogether_(phrases != nullptr &&
                     (operation == Operation::Traditional || operation == Operation::Simplified)) {
    pending_.reserve(kWriteAt + 3 * kPiece);
}

bool LineFilter::feed(std::string_view bytes) {
    if (stopped_)
        return false;
    try {
        if (atStart_) {
            // The first bytes wait until they show whether they are a byte-order mark.
            const std::size_t wanted = std::min(kByteOrderMark.size() - line_.size(), bytes.size());
            line_.append(bytes.substr(0, wanted));
            bytes.remove_prefix(wanted);
            if (line_.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(line_))
                return true;
            if (!takeHead())
                return false;
        }
        return take(bytes) && flush();
    } catch (const std::bad_alloc&) {
        return runOutOfMemory();
    }
}

bool LineFilter::finish() {
    if (stopped_)
        return false;
    try {
        if (atStart_ && !takeHead())
            return false;
        if (endsWithCr_) {
            endsWithCr_ = false;
            return endLine(line_, "\r") && flush();
        }
        return (line_.empty() || endLine(line_, "")) && flush();
    } catch (const std::bad_alloc&) {
        return runOutOfMemory();
    }
}

bool LineFilter::takeHead() {
    atStart_ = false;
    if (line_ == kByteOrderMark) {
        pending_ += kByteOrderMark;
        lineStart_ = pending_.size();
        line_.clear();
        return true;
    }
    const std::string head = std::exchange(line_, {});
    return take(head);
}

bool LineFilter::take(std::string_view bytes) {
    std::size_t next = 0;
    if (endsWithCr_ && !bytes.empty()) {
        endsWithCr_ = false;
        const bool crlf = bytes.front() == '\n';
        next = crlf ? 1 : 0;
        if (!endLine(line_, crlf ? "\r\n" : "\r"))
            return false;
    }
    LineBreaks breaks(bytes);
    // Up to here the lines go one by one: taken together, they could not be.
    std::size_t oneByOne = next;
    while (next < bytes.size()) {
        if (linesTogether_ && next >= oneByOne && line_.empty()) {
            const std::size_t lines = wholeLines(bytes, next);
            const std::size_t taken =
                lines > next ? takeTogether(bytes.substr(next, lines - next)) : 0;
            if (stopped_)
                return false;
            next += taken;
            oneByOne = taken == 0 ? lines : next;
            if (next == bytes.size())
                break;
        }
        const std::size_t end = breaks.from(next);
        const std::string_view text = bytes.substr(next, end - next);
        if (end == bytes.size()) {
            line_.append(text);
            break;
        }
        next = end + 1;
        if (bytes[end] == '\r') {
            if (next == bytes.size()) {
                line_.append(text);
                endsWithCr_ = true;
                break;
            }
            if (bytes[next] == '\n')
                ++next;
        }
        const std::string_view ending = bytes.substr(end, next - end);
        // A line that began in an earlier piece is gathered first; any other is read in place.
        if (!line_.empty())
            line_.append(text);
        if (!endLine(line_.empty() ? text : std::string_view(line_), ending))
            return false;
    }
    return true;
}

// A script mapping keeps what it writes for each line that line's own (no word goes past a line
// break, and characters are lined up line by line), so whole lines of a piece are mapped as one
// text: one call for many short lines spares what each call costs. Returns the bytes taken: all
// of them, or none where the lines must go one by one to say which line is malformed, which line
// the character table answered alone, or which line memory ran out on.
std::size_t LineFilter::takeTogether(std::string_view lines) {
    const bool traditional = operation_ == Operation::Traditional;
    try {
        if (!utf8::decodeInto(lines, text_))
            return 0;
        script::Mapping how = script::Mapping::WordByWord;
        script::mapInPlace(
            phrases_, text_,
            traditional ? script::Direction::ToTraditional : script::Direction::ToSimplified, &how);
        if (how == script::Mapping::TableAlone)
            return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    number_ += lineCount(lines);
    if (!write(text_))
        return 0;
    lineStart_ = pending_.size();
    return lines.size();
}

bool LineFilter::endLine(std::string_view text, std::string_view ending) {
    std::size_t bad = 0;
    if (!utf8::decodeInto(text, text_, &bad)) {
        malformed_ = Malformed{number_, bad + 1};
        // The lines before it are written whole.
        flush();
        return stop();
    }
    if (line_.capacity() > kLongLine)
        std::string().swap(line_);
    line_.clear();
    // The nickname styles go one per line; a last line without an ending gets LF between them.
    const std::u16string between =
        ending.empty() ? u"\n" : std::u16string(ending.begin(), ending.end());
    script::Mapping how = script::Mapping::WordByWord;
    const bool written = writeConverted(between, how);
    if (how == script::Mapping::TableAlone && !tableAloneLine_)
        tableAloneLine_ = number_;
    ++number_;
    if (!written || !put(ending))
        return false;
    if (text_.capacity() > kLongLine)
        std::u16string().swap(text_);
    lineStart_ = pending_.size();
    return true;
}

// The line's result, written as it is made: the script mappings rewrite the line itself, spaces
// and symbols go out piece by piece, and the nickname styles one at a time, so a long line is held
// once or twice, never six times.
bool LineFilter::writeConverted(std::u16string_view lineEnd, script::Mapping& how) {
    bool written = true;
    const auto writePiece = [&](std::u16string_view piece) { written = written && write(piece); };
    switch (operation_) {
        case Operation::Traditional:
            script::mapInPlace(phrases_, text_, script::Direction::ToTraditional, &how);
            break;
        case Operation::Simplified:
            script::mapInPlace(phrases_, text_, script::Direction::ToSimplified, &how);
            break;
        case Operation::Spaces:
            signature::addSpacesInPieces(text_, writePiece);
            return written;
        case Operation::Symbols:
            signature::addSymbolsInPieces(text_, writePiece);
            return written;
        case Operation::Nickname:
            eachStyle(text_, lineEnd, writePiece);
            return written;
        case Operation::Martian:
            text_ = martian::rewrite(text_);
            break;
    }
    return write(text_);
}

// As UTF-8 a piece at a time, so that a long line needs no second copy of itself.
bool LineFilter::write(std::u16string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = std::min(pos + kPiece, text.size());
        end += end < text.size() && utf16::isHighSurrogate(text[end - 1]);  // pairs stay whole
        utf8::encodeAppend(text.substr(pos, end - pos), pending_);
        if (pending_.size() >= kWriteAt && !flush())
            return false;
        pos = end;
    }
    return true;
}

bool LineFilter::put(std::string_view bytes) {
    pending_.append(bytes);
    return pending_.size() < kWriteAt || flush();
}

bool LineFilter::flush() {
    lineStart_ = 0;
    if (pending_.empty())
        return true;
    const bool written = out_(pending_);
    pending_.clear();
    return written || stop();
}

bool LineFilter::stop() {
    stopped_ = true;
    return false;
}

bool LineFilter::runOutOfMemory() {
    outOfMemoryLine_ = number_;
    // Nothing of the line is written; the lines before it are, whole.
    pending_.resize(lineStart_);
    std::string().swap(line_);
    std::u16string().swap(text_);
    flush();
    return stop();
}

}  // namespace tessly::filter
