// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_mapping.h"

#include "converter/word_by_word.h"
#include "text/code_page_936.h"
#include "text/unit_table.h"
#include "text/utf16.h"

#include <algorithm>
#include <exception>

namespace tessly::script {
namespace {

#include "converter/script_table.inc"

// Pairs join double-byte characters only: single-byte characters and those the code page cannot
// hold map to themselves through either table.
constexpr units::Table kTraditional = units::tableOf(kToTraditional);
constexpr units::Table kSimplified = units::tableOf(kToSimplified);

const units::Table& tableFor(Direction direction) {
    return direction == Direction::ToTraditional ? kTraditional : kSimplified;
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

// Puts the table's answer at every double-byte character from `from` to `to`.
void putTableBack(std::u16string_view held, std::size_t from, std::size_t to, char16_t* out,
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
// that the code page holds in two bytes is taken, and the table answers for the others. `held` is
// the text as the converter read it: single-byte characters stand between all runs, so `out`
// changes at double-byte characters only. One pass over each side; a run found out of step is
// given the table's answer again.
void takeAligned(std::u16string_view held, std::u16string_view answer, char16_t* out,
                 const units::Table& table) {
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t runStart = pos;
        while (pos < held.size() && answerPos < answer.size() && !isSingleByte(held[pos]) &&
               !isSingleByte(answer[answerPos])) {
            const std::size_t length = utf16::characterLength(answer, answerPos);
            const char16_t taken = answer[answerPos];
            out[pos] = length == 1 && isDoubleByte(taken) ? taken : table[held[pos]];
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
            const std::size_t lineStart = pos;
            pos = lineEnd(held, pos);
            answerPos = lineEnd(answer, answerPos);
            // The rest of a line out of step takes the table's answer.
            putTableBack(held, lineStart, pos, out, table);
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

// The common case of takeAligned on one line: when the answer's line has every character where the
// text's has it (equal, or both double-byte), the answer's characters are taken where they differ,
// which are double-byte. False, with nothing written, otherwise. `out` may be where `held` is.
bool takeLineInPlace(std::u16string_view held, std::u16string_view answer, char16_t* out) {
    if (held.size() != answer.size())
        return false;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] != answer[i] && (!isDoubleByte(held[i]) || !isDoubleByte(answer[i])))
            return false;
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] != answer[i])
            out[i] = answer[i];
    }
    return true;
}

// takeAligned, a line at a time so that `out` may be where `held` is: a line the answer keeps in
// place is taken at once, any other is lined up from a copy of the text's line.
void takeLines(std::u16string_view held, std::u16string_view answer, char16_t* out,
               const units::Table& table) {
    if (std::ranges::count(held, u'\n') != std::ranges::count(answer, u'\n')) {
        putTableBack(held, 0, held.size(), out, table);
        return;
    }
    std::u16string line;
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t end = std::min(held.find(u'\n', pos), held.size());
        const std::size_t answerEnd = std::min(answer.find(u'\n', answerPos), answer.size());
        const std::u16string_view heldLine = held.substr(pos, end - pos);
        const std::u16string_view answerLine = answer.substr(answerPos, answerEnd - answerPos);
        if (!takeLineInPlace(heldLine, answerLine, out + pos)) {
            line.assign(heldLine);
            takeAligned(line, answerLine, out + pos, table);
        }
        if (end == held.size())
            return;
        pos = end + 1;
        answerPos = answerEnd + 1;
    }
}

// What the word-by-word conversion reads of a text.
struct Reading {
    bool words = false;  // the text has double-byte characters, so words to read
    bool asIs = true;    // the converter reads the text itself; otherwise converterInput(text)
};

Reading readingOf(std::u16string_view text) {
    Reading reading;
    for (const char16_t unit : text) {
        const int width = cp936::unitWidth(unit);
        reading.words |= width == 2;
        reading.asIs &= width != 0 && unit != u'\0';
    }
    return reading;
}

// The text unit for unit, with a NUL as a line break (both are single byte and end every word) and
// every unit the code page cannot hold as "?" (it ends words as the unheld character does, and no
// key holds it).
std::u16string converterInput(std::u16string_view text) {
    std::u16string held(text.size(), u'?');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (cp936::unitWidth(unit) != 0)
            held[i] = unit == u'\0' ? u'\n' : unit;
    }
    return held;
}

}  // namespace

std::u16string mapByTable(std::u16string_view text, Direction direction) {
    return units::mapped(tableFor(direction), text);
}

void mapInPlace(WordByWord* phrases, std::u16string& text, Direction direction, Mapping* how) {
    Mapping ignored;
    Mapping& mapping = how != nullptr ? *how : ignored;
    mapping = Mapping::WordByWord;
    const units::Table& table = tableFor(direction);
    if (phrases == nullptr) {
        if (std::ranges::any_of(text, isDoubleByte))
            mapping = Mapping::TableAlone;
        units::mapInPlace(table, text);
        return;
    }
    // Only double-byte characters have counterparts: a text without them stays as it is.
    const Reading reading = readingOf(text);
    if (!reading.words)
        return;
    const std::u16string converted = reading.asIs ? std::u16string() : converterInput(text);
    const std::u16string_view held = reading.asIs ? std::u16string_view(text) : converted;
    std::u16string answer;
    try {
        answer = phrases->convert(held, direction);
    } catch (const std::exception&) {
        mapping = Mapping::TableAlone;
        units::mapInPlace(table, text);
        return;
    }
    takeLines(held, answer, text.data(), table);
}

std::u16string mapWith(WordByWord* phrases, std::u16string_view text, Direction direction,
                       Mapping* how) {
    std::u16string out(text);
    mapInPlace(phrases, out, direction, how);
    return out;
}

std::u16string map(std::u16string_view text, Direction direction, Mapping& how) {
    return mapWith(compiledWordByWord(), text, direction, &how);
}

std::u16string map(std::u16string_view text, Direction direction) {
    return mapWith(compiledWordByWord(), text, direction);
}

}  // namespace tessly::script
