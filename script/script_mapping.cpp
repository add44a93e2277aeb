#include "script/script_mapping.h"

#include "script/code_page_936.h"
#include "script/phrase_converter.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>

namespace tessly {
namespace {

struct ScriptPair {
    char16_t from;
    char16_t to;
};

#include "script/script_table.inc"

using Counterparts = std::array<char16_t, 0x10000>;

// Every code unit's counterpart (itself when it has none): one lookup a character.
constexpr Counterparts counterparts(std::span<const ScriptPair> pairs) {
    Counterparts table{};
    for (unsigned u = 0; u < table.size(); ++u)
        table[u] = static_cast<char16_t>(u);
    for (const ScriptPair& p : pairs)
        table[p.from] = p.to;
    return table;
}

constexpr Counterparts kTraditional = counterparts(kToTraditional);
constexpr Counterparts kSimplified = counterparts(kToSimplified);

// Pairs join double-byte characters only, so a held single-byte character and the "?" that stands
// for an unheld one map to themselves and every byte length is kept.
std::u16string byTable(std::u16string text, ScriptDirection direction) {
    const Counterparts& table =
        direction == ScriptDirection::ToTraditional ? kTraditional : kSimplified;
    for (char16_t& unit : text)
        unit = table[unit];
    return text;
}

bool isSingleByte(char32_t c) {
    return c < 0x10000 && cp936::unitWidth(static_cast<char16_t>(c)) == 1;
}

bool isDoubleByte(char32_t c) {
    return c < 0x10000 && cp936::unitWidth(static_cast<char16_t>(c)) == 2;
}

// A NUL would end the phrase converter's text, so it goes there as a line break: both are single
// byte and end every word, and the result keeps the input's own character anyway.
char32_t phraseCharacter(char16_t unit) {
    return unit == u'\0' ? U'\n' : unit;
}

// UTF-8 of a held text for the phrase converter; a held text has no surrogates.
std::string phraseInput(std::u16string_view held) {
    std::string out(held.size() * 3, '\0');
    char* p = out.data();
    for (char16_t unit : held) {
        const char32_t c = phraseCharacter(unit);
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

// Code points of the phrase converter's answer; a byte that starts no well-formed sequence, or a
// cut-off sequence as far as its lead byte says, reads as U+FFFD, which the code page does not
// hold, so the table answers for it.
std::u32string codePoints(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string out(utf8.size(), U'\0');
    char32_t* p = out.data();
    const auto byte = [&](std::size_t pos) { return static_cast<unsigned char>(utf8[pos]); };
    for (std::size_t pos = 0; pos < utf8.size();) {
        const unsigned lead = byte(pos);
        if (lead < 0x80) {
            *p++ = lead;
            ++pos;
            continue;
        }
        const std::size_t length = lead < 0xC0   ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF8 ? 4
                                                 : 0;
        char32_t c = lead & (0x7F >> length);
        std::size_t read = 1;
        while (read < length && pos + read < utf8.size() && (byte(pos + read) & 0xC0) == 0x80) {
            c = (c << 6) | (byte(pos + read) & 0x3F);
            ++read;
        }
        const bool wellFormed = length != 0 && read == length && c >= kLeast[length] &&
                                c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        *p++ = wellFormed ? c : kReplacement;
        pos += read;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

// One line: its runs of double-byte characters, between single-byte ones, line up with the
// answer's run by run while the single-byte characters between them agree; a run of another
// length keeps the table's characters.
void takeAlignedLine(std::u16string_view line, std::u32string_view answer, char16_t* out) {
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t runEnd =
            std::find_if(line.begin() + pos, line.end(), isSingleByte) - line.begin();
        const std::size_t answerEnd =
            std::find_if(answer.begin() + answerPos, answer.end(), isSingleByte) - answer.begin();
        if (runEnd - pos == answerEnd - answerPos) {
            for (std::size_t k = 0; pos + k < runEnd; ++k) {
                if (isDoubleByte(answer[answerPos + k]))
                    out[pos + k] = static_cast<char16_t>(answer[answerPos + k]);
            }
        }
        if (runEnd == line.size() || answerEnd == answer.size() ||
            phraseCharacter(line[runEnd]) != answer[answerEnd])
            return;
        pos = runEnd + 1;
        answerPos = answerEnd + 1;
    }
}

// Line by line, so that an answer out of step somewhere costs only its own line; lines pair up
// only when the answer has as many as the text.
void takeAligned(std::u16string_view held, std::u32string_view answer, std::u16string& out) {
    const auto isBreak = [](char16_t unit) { return phraseCharacter(unit) == U'\n'; };
    if (std::ranges::count_if(held, isBreak) != std::ranges::count(answer, U'\n'))
        return;
    std::size_t pos = 0;
    std::size_t answerPos = 0;
    while (true) {
        const std::size_t lineEnd =
            std::find_if(held.begin() + pos, held.end(), isBreak) - held.begin();
        const std::size_t answerEnd = std::min(answer.find(U'\n', answerPos), answer.size());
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
    // A text without Chinese needs no words, nor the converter's dictionaries.
    if (phrases == nullptr || std::ranges::none_of(held, isDoubleByte))
        return out;
    std::u32string answer;
    try {
        answer = codePoints(phrases->convert(phraseInput(held), direction));
    } catch (const std::exception&) {
        return out;
    }
    takeAligned(held, answer, out);
    return out;
}

std::u16string mapScript(std::u16string_view text, ScriptDirection direction) {
    return mapScriptWith(builtInPhraseConverter(), text, direction);
}

}  // namespace tessly
