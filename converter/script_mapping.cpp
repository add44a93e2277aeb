// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_mapping.h"

#include "converter/phrase_converter.h"
#include "text/code_page_936.h"
#include "text/unit_table.h"

#include <algorithm>
#include <exception>

namespace tessly::script {
namespace {

#include "converter/script_table.inc"

constexpr units::Table kTraditional = units::tableOf(kToTraditional);
constexpr units::Table kSimplified = units::tableOf(kToSimplified);

const units::Table& tableFor(Direction direction) {
    return direction == Direction::ToTraditional ? kTraditional : kSimplified;
}

// Pairs join double-byte characters only, so a held single-byte character and the "?" that stands
// for an unheld one map to themselves and every byte length is kept.
std::u16string byTable(std::u16string text, Direction direction) {
    units::mapInPlace(tableFor(direction), text);
    return text;
}

bool isSingleByte(char16_t unit) {
    return cp936::unitWidth(unit) == 1;
}

bool isDoubleByte(char16_t unit) {
    return cp936::unitWidth(unit) == 2;
}

// Where `text` holds '\n' or ends, from `pos` on.
std::size_t lineEnd(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != u'\n')
        ++pos;
    return pos;
}

// Puts the table's answer back at every double-byte character from `from` to `to`.
void putTableBack(std::u16string_view held, std::size_t from, std::size_t to, std::u16string& out,
                  const units::Table& table) {
    for (std::size_t k = from; k < to; ++k) {
        if (!isSingleByte(held[k]))
            out[k] = table[held[k]];
    }
}

// Takes the answer's characters where they line up with the text: line by line, so that an answer
// out of step somewhere costs only its own line (lines pair up only when the answer has as many as
// the text); within a line, run by run, a run being the characters between two single-byte ones,
// while the single-byte characters between the runs agree. A run of the answer lines up with the
// text's run when it has as many characters (a surrogate pair being one); each of its characters
// that the code page holds in two bytes is taken. `out` holds the table's answer; the answer's
// characters are written as they come, and put back where a run turns out longer or shorter than
// the text's, or everywhere when the answer has more or fewer lines: one pass over each side.
void takeAligned(std::u16string_view held, std::u16string_view answer, std::u16string& out,
                 const units::Table& table) {
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t runStart = pos;
        while (pos < held.size() && answerPos < answer.size() && !isSingleByte(held[pos]) &&
               !isSingleByte(answer[answerPos])) {
            const std::size_t length = cp936::characterLength(answer, answerPos);
            if (length == 1 && isDoubleByte(answer[answerPos]))
                out[pos] = answer[answerPos];
            ++pos;
            answerPos += length;
        }
        const bool heldRunEnds = pos == held.size() || isSingleByte(held[pos]);
        const bool answerRunEnds = answerPos >= answer.size() || isSingleByte(answer[answerPos]);
        if (!heldRunEnds || !answerRunEnds) {
            while (pos < held.size() && !isSingleByte(held[pos]))
                ++pos;
            while (answerPos < answer.size() && !isSingleByte(answer[answerPos]))
                ++answerPos;
            putTableBack(held, runStart, pos, out, table);
        }
        const bool lineGoesOn = pos < held.size() && held[pos] != u'\n' &&
                                answerPos < answer.size() && answer[answerPos] != u'\n' &&
                                held[pos] == answer[answerPos];
        if (!lineGoesOn) {
            pos = lineEnd(held, pos);
            answerPos = lineEnd(answer, answerPos);
            // Both end their line here; the text's last line must be the answer's.
            if (pos == held.size() || answerPos >= answer.size()) {
                if (pos != held.size() || lineEnd(answer, answerPos) < answer.size())
                    putTableBack(held, 0, held.size(), out, table);
                return;
            }
        }
        ++pos;
        ++answerPos;
    }
}

}  // namespace

std::u16string mapByTable(std::u16string_view text, Direction direction) {
    return byTable(cp936::representable(text), direction);
}

std::u16string mapWith(PhraseConverter* phrases, std::u16string_view text, Direction direction,
                       Mapping* how) {
    Mapping ignored;
    Mapping& mapping = how != nullptr ? *how : ignored;
    mapping = Mapping::WordByWord;
    std::u16string held = cp936::representable(text);
    std::u16string out = byTable(held, direction);
    // A text without double-byte characters has no words to read.
    if (std::ranges::none_of(held, isDoubleByte))
        return out;
    mapping = Mapping::TableAlone;
    if (phrases == nullptr)
        return out;
    // A NUL goes to the phrase converter as a line break: both are single byte and end every word,
    // and the result keeps the input's own character anyway.
    std::ranges::replace(held, u'\0', u'\n');
    std::u16string answer;
    try {
        answer = phrases->convert(held, direction);
    } catch (const std::exception&) {
        return out;
    }
    mapping = Mapping::WordByWord;
    takeAligned(held, answer, out, tableFor(direction));
    return out;
}

std::u16string map(std::u16string_view text, Direction direction, Mapping& how) {
    return mapWith(builtInPhraseConverter(), text, direction, &how);
}

std::u16string map(std::u16string_view text, Direction direction) {
    return mapWith(builtInPhraseConverter(), text, direction);
}

}  // namespace tessly::script
