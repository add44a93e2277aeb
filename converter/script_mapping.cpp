// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_mapping.h"

#include "converter/phrase_converter.h"
#include "text/code_page_936.h"
#include "text/unit_table.h"
#include "text/utf8.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace tessly {
namespace {

#include "converter/script_table.inc"

constexpr units::Table kTraditional = units::tableOf(kToTraditional);
constexpr units::Table kSimplified = units::tableOf(kToSimplified);

// Pairs join double-byte characters only, so a held single-byte character and the "?" that stands
// for an unheld one map to themselves and every byte length is kept.
std::u16string byTable(std::u16string text, ScriptDirection direction) {
    units::mapInPlace(direction == ScriptDirection::ToTraditional ? kTraditional : kSimplified,
                      text);
    return text;
}

bool isSingleByte(char16_t unit) {
    return cp936::unitWidth(unit) == 1;
}

bool isDoubleByte(char16_t unit) {
    return cp936::unitWidth(unit) == 2;
}

// A NUL would end the phrase converter's text, so it goes there as a line break: both are single
// byte and end every word, and the result keeps the input's own character anyway.
char16_t phraseUnit(char16_t unit) {
    return unit == u'\0' ? u'\n' : unit;
}

// A run of the answer lines up with the text's run when it has as many characters (a surrogate
// pair being one); each of its characters that the code page holds in two bytes is taken.
void takeAlignedRun(std::u16string_view run, std::u16string_view answer, char16_t* out) {
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < answer.size(); pos += cp936::characterLength(answer, pos))
        ++characters;
    if (characters != run.size())
        return;
    for (std::size_t k = 0, pos = 0; k < run.size(); ++k) {
        const std::size_t length = cp936::characterLength(answer, pos);
        if (length == 1 && isDoubleByte(answer[pos]))
            out[k] = answer[pos];
        pos += length;
    }
}

// One line: its runs of double-byte characters, between single-byte ones, pair up with the
// answer's run by run while the single-byte characters between them agree.
void takeAlignedLine(std::u16string_view line, std::u16string_view answer, char16_t* out) {
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t runEnd =
            std::find_if(line.begin() + pos, line.end(), isSingleByte) - line.begin();
        const std::size_t answerEnd =
            std::find_if(answer.begin() + answerPos, answer.end(), isSingleByte) - answer.begin();
        takeAlignedRun(line.substr(pos, runEnd - pos),
                       answer.substr(answerPos, answerEnd - answerPos), out + pos);
        if (runEnd == line.size() || answerEnd == answer.size() ||
            phraseUnit(line[runEnd]) != answer[answerEnd])
            return;
        pos = runEnd + 1;
        answerPos = answerEnd + 1;
    }
}

// Line by line, so that an answer out of step somewhere costs only its own line; lines pair up
// only when the answer has as many as the text.
void takeAligned(std::u16string_view held, std::u16string_view answer, std::u16string& out) {
    const auto isBreak = [](char16_t unit) { return phraseUnit(unit) == u'\n'; };
    if (std::ranges::count_if(held, isBreak) != std::ranges::count(answer, u'\n'))
        return;
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t lineEnd =
            std::find_if(held.begin() + pos, held.end(), isBreak) - held.begin();
        const std::size_t answerEnd = std::min(answer.find(u'\n', answerPos), answer.size());
        takeAlignedLine(held.substr(pos, lineEnd - pos),
                        answer.substr(answerPos, answerEnd - answerPos), out.data() + pos);
        if (lineEnd == held.size())
            return;
        pos = lineEnd + 1;
        answerPos = answerEnd + 1;
    }
}

}  // namespace

std::u16string mapScriptByTable(std::u16string_view text, ScriptDirection direction) {
    return byTable(cp936::representable(text), direction);
}

std::u16string mapScriptWith(PhraseConverter* phrases, std::u16string_view text,
                             ScriptDirection direction) {
    const std::u16string held = cp936::representable(text);
    std::u16string out = byTable(held, direction);
    // A text without double-byte characters has no words to read: it never loads the dictionaries.
    if (phrases == nullptr || std::ranges::none_of(held, isDoubleByte))
        return out;
    std::u16string input(held.size(), u'\0');
    std::ranges::transform(held, input.begin(), phraseUnit);
    std::optional<std::u16string> answer;
    try {
        answer = utf8::decode(phrases->convert(utf8::encode(input), direction));
    } catch (const std::exception&) {
        return out;
    }
    // An answer that is not well-formed UTF-8 says nothing reliable about any character.
    if (answer)
        takeAligned(held, *answer, out);
    return out;
}

std::u16string mapScript(std::u16string_view text, ScriptDirection direction) {
    return mapScriptWith(builtInPhraseConverter(), text, direction);
}

}  // namespace tessly
