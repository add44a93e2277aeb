// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_mapping.h"

#include "converter/word_by_word.h"
#include "text/code_page_936.h"
#include "text/unit_table.h"
#include "text/utf16.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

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

// Whether a place is out of step: the answer has neither the text's character nor, where the text
// has a double-byte one, a double-byte one. Branch-free, as in prose about one character in ten
// differs, at places no predictor foresees.
unsigned outOfStep(char16_t held, char16_t answer) {
    // Widths are 0, 1 or 2: their AND is 2 only when both are.
    const auto both = static_cast<unsigned>(cp936::unitWidth(held) & cp936::unitWidth(answer));
    return static_cast<unsigned>(held != answer) & static_cast<unsigned>(both != 2);
}

// Whether a unit is a CJK unified ideograph of Unicode 1.1, every one of which the code page holds
// in two bytes: a test without a table, so that a block of them is checked a vector at a time.
unsigned isUnifiedIdeograph(char16_t unit) {
    return static_cast<unsigned>(static_cast<char16_t>(unit - 0x4E00) <= 0x9FA5 - 0x4E00);
}

// How many places from the start pair up, one for one, in both.
std::size_t pairedPrefix(std::u16string_view held, std::u16string_view answer) {
    const std::size_t size = std::min(held.size(), answer.size());
    // A block at a time without a branch: first without the table, where the answer differs only
    // at ideographs (the common case), then with it; the block that holds the first place out of
    // step is searched again for it.
    constexpr std::size_t kBlock = 256;
    std::size_t start = 0;
    for (; start < size; start += kBlock) {
        const std::size_t end = std::min(start + kBlock, size);
        unsigned unsure = 0;
        for (std::size_t i = start; i < end; ++i) {
            const char16_t h = held[i];
            const char16_t a = answer[i];
            unsure |= static_cast<unsigned>(h != a) &
                      ((isUnifiedIdeograph(h) & isUnifiedIdeograph(a)) ^ 1u);
        }
        if (unsure == 0)
            continue;
        unsigned bad = 0;
        for (std::size_t i = start; i < end; ++i)
            bad |= outOfStep(held[i], answer[i]);
        if (bad != 0)
            break;
    }
    while (start < size && outOfStep(held[start], answer[start]) == 0)
        ++start;
    return std::min(start, size);
}

// The answer's characters where they differ from the text's, over places that pair up. `out` may
// be where `held` is.
void takeDiffering(std::u16string_view held, std::u16string_view answer, char16_t* out) {
    for (std::size_t i = 0; i < held.size(); ++i)
        out[i] = held[i] != answer[i] ? answer[i] : out[i];
}

// How many line breaks a text holds: counted in 16 bits, a block at a time, so that a vector
// counts eight units at once.
std::size_t lineBreaks(std::u16string_view text) {
    constexpr std::size_t kBlock = 0xFFFF;
    std::size_t total = 0;
    for (std::size_t start = 0; start < text.size(); start += kBlock) {
        std::uint16_t count = 0;
        for (const char16_t unit : text.substr(start, kBlock))
            count = static_cast<std::uint16_t>(count + (unit == u'\n'));
        total += count;
    }
    return total;
}

// takeAligned, a line at a time so that `out` may be where `held` is. Lines that pair up place for
// place (the common case; their line breaks then stand at the same places) are taken together; a
// line that does not is lined up from a copy of the text's line.
void takeLines(std::u16string_view held, std::u16string_view answer, char16_t* out,
               const units::Table& table) {
    std::u16string line;
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::u16string_view heldRest = held.substr(pos);
        const std::u16string_view answerRest = answer.substr(answerPos);
        const std::size_t paired = pairedPrefix(heldRest, answerRest);
        if (paired == heldRest.size() && paired == answerRest.size()) {
            takeDiffering(heldRest, answerRest, out + pos);
            return;
        }
        // The lines before the one out of step pair up whole (npos + 1 is 0: the first line).
        const std::size_t lineStart = heldRest.substr(0, paired).rfind(u'\n') + 1;
        // Lines pair up only when the answer has as many as the text; those that pair up whole
        // before the first one out of step have.
        if (pos == 0 &&
            lineBreaks(held.substr(lineStart)) != lineBreaks(answer.substr(lineStart))) {
            putTableBack(held, 0, held.size(), out, table);
            return;
        }
        takeDiffering(heldRest.substr(0, lineStart), answerRest.substr(0, lineStart), out + pos);
        pos += lineStart;
        answerPos += lineStart;
        const std::size_t end = std::min(held.find(u'\n', pos), held.size());
        const std::size_t answerEnd = std::min(answer.find(u'\n', answerPos), answer.size());
        line.assign(held.substr(pos, end - pos));
        takeAligned(line, answer.substr(answerPos, answerEnd - answerPos), out + pos, table);
        if (end == held.size())
            return;
        pos = end + 1;
        answerPos = answerEnd + 1;
    }
}

// Whether no piece moves a line break: then the text's lines and the answer's pair up one by one.
bool keepsLines(std::u16string_view held, std::u16string_view answer,
                std::span<const phrases::Piece> moved) {
    return std::ranges::all_of(moved, [&](const phrases::Piece& p) {
        return std::ranges::count(held.substr(p.textStart, p.textEnd - p.textStart), u'\n') ==
               std::ranges::count(answer.substr(p.outStart, p.outEnd - p.outStart), u'\n');
    });
}

// takeLines where the converter read the text itself, told which pieces it moved and none moves a
// line break: a line without a moved piece is the answer's own, shifted by what the pieces before
// it changed in length, and one with a piece is lined up from a copy of the text's line. `out`
// need not hold the text, and `text` may view it: each place is read before it is written.
void takeTold(std::u16string_view text, std::u16string_view answer,
              std::span<const phrases::Piece> moved, char16_t* out, const units::Table& table) {
    std::u16string line;
    std::size_t pos = 0;        // the text before it is done
    std::size_t answerPos = 0;  // where the answer is at `pos`
    std::size_t k = 0;
    while (k < moved.size()) {
        // The lines that hold this piece and every piece that starts in them.
        const std::size_t first =
            moved[k].textStart == 0 ? 0 : text.rfind(u'\n', moved[k].textStart - 1) + 1;
        std::size_t last = lineEnd(text, moved[k].textEnd);
        for (++k; k < moved.size() && moved[k].textStart <= last; ++k)
            last = lineEnd(text, moved[k].textEnd);
        std::ranges::copy(answer.substr(answerPos, first - pos), out + pos);
        std::size_t h = first;
        std::size_t a = answerPos + (first - pos);
        while (true) {
            const std::size_t textEnd = lineEnd(text, h);
            const std::size_t answerEnd = lineEnd(answer, a);
            line.assign(text.substr(h, textEnd - h));
            std::ranges::copy(line, out + h);
            takeAligned(line, answer.substr(a, answerEnd - a), out + h, table);
            h = textEnd;
            a = answerEnd;
            if (h >= last)
                break;
            ++h;
            ++a;
        }
        pos = h;
        answerPos = a;
    }
    std::ranges::copy(answer.substr(answerPos, text.size() - pos), out + pos);
}

// What the word-by-word conversion reads of a text.
struct Reading {
    bool words = false;  // the text has double-byte characters, so words to read
    bool asIs = true;    // the converter reads the text itself; otherwise converterInput(text)
};

Reading readingOf(std::u16string_view text) {
    // Each unit's width as a bit (1, 2 or 4), NUL's also with the bit of the units the code page
    // cannot hold, as the converter reads neither: a single OR a unit.
    static const std::array<std::uint8_t, 0x10000> kWidthBits = [] {
        std::array<std::uint8_t, 0x10000> bits{};
        for (std::size_t unit = 0; unit < bits.size(); ++unit)
            bits[unit] = static_cast<std::uint8_t>(1u << cp936::unitWidth(char16_t(unit)));
        bits[0] |= 1u;
        return bits;
    }();
    // Eight units a step, their look-ups independent of one another.
    unsigned seen = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        const char16_t* u = text.data() + i;
        seen |= kWidthBits[u[0]] | kWidthBits[u[1]] | kWidthBits[u[2]] | kWidthBits[u[3]] |
                kWidthBits[u[4]] | kWidthBits[u[5]] | kWidthBits[u[6]] | kWidthBits[u[7]];
    }
    for (; i < text.size(); ++i)
        seen |= kWidthBits[text[i]];
    return {.words = (seen & 4u) != 0, .asIs = (seen & 1u) == 0};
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

namespace {

// The mapping of `text` into `out`, which either holds the text already (`text` may then view it)
// or is empty: the text is copied into it only where the result is not the converter's answer
// itself.
void mapInto(WordByWord* phrases, std::u16string_view text, std::u16string& out, bool holdsText,
             Direction direction, Mapping& mapping) {
    mapping = Mapping::WordByWord;
    const units::Table& table = tableFor(direction);
    const auto holdText = [&] {
        if (!holdsText)
            out.assign(text);
    };
    if (phrases == nullptr) {
        if (std::ranges::any_of(text, isDoubleByte))
            mapping = Mapping::TableAlone;
        holdText();
        units::mapInPlace(table, out);
        return;
    }
    // Memory ran out (or the converter failed): the table answers, where there is Chinese.
    const auto tableAlone = [&] {
        if (readingOf(text).words)
            mapping = Mapping::TableAlone;
        holdText();
        units::mapInPlace(table, out);
    };
    std::u16string answer;
    std::vector<phrases::Piece> moved;
    try {
        // Most texts the converter reads as they stand, telling where its answer moved them.
        if (phrases->convertTelling(text, direction, answer, moved)) {
            if (moved.empty()) {
                // Every place pairs up: where the answer differs from the text it holds a
                // double-byte character of the code page where the text has one.
                out.swap(answer);
                return;
            }
            if (keepsLines(text, answer, moved)) {
                if (!holdsText)
                    out.resize(text.size());
                takeTold(text, answer, moved, out.data(), table);
                return;
            }
            holdText();
            takeLines(text, answer, out.data(), table);
            return;
        }
    } catch (const std::exception&) {
        tableAlone();
        return;
    }
    // Only double-byte characters have counterparts: a text without them stays as it is.
    const Reading reading = readingOf(text);
    if (!reading.words) {
        holdText();
        return;
    }
    const std::u16string converted = reading.asIs ? std::u16string() : converterInput(text);
    const std::u16string_view held = reading.asIs ? text : converted;
    try {
        answer = phrases->convert(held, direction);
    } catch (const std::exception&) {
        tableAlone();
        return;
    }
    if (reading.asIs && held.size() == answer.size() && pairedPrefix(held, answer) == held.size()) {
        // Every place pairs up, and where the answer agrees with the text it holds the text's own
        // units: the answer is the result.
        out.swap(answer);
        return;
    }
    holdText();
    takeLines(held, answer, out.data(), table);
}

}  // namespace

void mapInPlace(WordByWord* phrases, std::u16string& text, Direction direction, Mapping* how) {
    Mapping ignored;
    mapInto(phrases, text, text, true, direction, how != nullptr ? *how : ignored);
}

std::u16string mapWith(WordByWord* phrases, std::u16string_view text, Direction direction,
                       Mapping* how) {
    Mapping ignored;
    std::u16string out;
    mapInto(phrases, text, out, false, direction, how != nullptr ? *how : ignored);
    return out;
}

std::u16string map(std::u16string_view text, Direction direction, Mapping& how) {
    return mapWith(compiledWordByWord(), text, direction, &how);
}

std::u16string map(std::u16string_view text, Direction direction) {
    return mapWith(compiledWordByWord(), text, direction);
}

}  // namespace tessly::script
