// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_filter.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "converter/phrase_converter.h"
#include "converter/script_mapping.h"
#include "nickname/nickname_styles.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"
#include "text/code_page_936.h"
#include "text/utf8.h"

namespace tessly::filter {

// A linear search in which the first entry with that name wins; an unknown name, including an
// empty one, gives nullopt.
std::optional<Operation> operationNamed(std::string_view name) {
    for (const OperationInfo& info : kOperations) {
        if (info.name == name)
            return info.operation;
    }
    return std::nullopt;
}

namespace {

// apply(), with the script mappings' phrase converter given and how they mapped told.
std::u16string convert(Operation operation, std::u16string_view line, std::u16string_view lineEnd,
                       PhraseConverter* phrases, ScriptMapping& how) {
    // Only the two script mappings write to `how`; the other operations leave the caller's
    // starting value alone.
    switch (operation) {
        case Operation::Martian:
            return ToMartianScript(line);
        case Operation::Traditional:
            return mapScriptWith(phrases, line, ScriptDirection::ToTraditional, &how);
        case Operation::Simplified:
            return mapScriptWith(phrases, line, ScriptDirection::ToSimplified, &how);
        case Operation::Spaces:
            return signature::addSpaces(line);
        case Operation::Symbols:
            return signature::addSymbols(line);
        case Operation::Nickname: {
            std::u16string styles;
            for (const nickname::Style& style : nickname::kStyles) {
                if (!styles.empty())
                    styles += lineEnd;
                styles += nickname::apply(style, line);
            }
            return styles;
        }
    }
    // Reached only for a value outside the enumerators; the line then comes back unchanged.
    return std::u16string(line);
}

// Writes a text as UTF-8 a piece at a time, so that a long line needs no second copy of itself.
void writeUtf8(std::ostream& out, std::u16string_view text) {
    // 65536 UTF-16 code units per piece.
    constexpr std::size_t kPiece = 1 << 16;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = std::min(pos + kPiece, text.size());
        // If a piece would end on a high surrogate, it takes one more unit, so a pair is never
        // split: with a high surrogate at index 65535, the piece ends at 65537.
        end += end < text.size() && cp936::isHighSurrogate(text[end - 1]);  // pairs stay whole
        out << utf8::encode(text.substr(pos, end - pos));
        pos = end;
    }
}

// Lines longer than this give their bytes back once decoded, before they are converted.
constexpr std::size_t kLongLine = 1 << 20;

}  // namespace

// Uses the built-in phrase converter and ignores how the mapping went.
std::u16string apply(Operation operation, std::u16string_view line, std::u16string_view lineEnd) {
    ScriptMapping how;
    return convert(operation, line, lineEnd, builtInPhraseConverter(), how);
}

int run(Operation operation, std::istream& in, std::ostream& out, std::ostream& err) {
    // Callers that don't choose a phrase converter get the built-in one.
    return run(operation, in, out, err, builtInPhraseConverter());
}

int run(Operation operation, std::istream& in, std::ostream& out, std::ostream& err,
        PhraseConverter* phrases) {
    // A single buffer is reused for every line.
    std::string line;
    bool toldTableAlone = false;
    // getline fails on an empty input, so nothing is written. A last line with no newline is still
    // read, and it sets eof.
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        // eof after a successful read means the line ended at the end of input, so it gets no line
        // ending.
        const bool hadNewline = !in.eof();
        std::string_view text = line;
        std::u16string lineEnd;
        if (hadNewline) {
            // Only a CR just before an LF is treated as part of the ending; on a last line with no
            // newline, a trailing CR stays in the text and is converted.
            const bool crlf = !text.empty() && text.back() == '\r';
            if (crlf)
                text.remove_suffix(1);
            lineEnd = crlf ? u"\r\n" : u"\n";
        }
        std::size_t bad = 0;
        const std::optional<std::u16string> decoded = utf8::decode(text, &bad);
        if (!decoded) {
            // Lines already converted reach the output before the error is reported.
            out.flush();
            err << "tessly-text: line " << number << ", byte " << bad + 1
                << ": not valid UTF-8; stopped before this line\n";
            return 1;
        }
        // Swapping with an empty string frees a buffer over 1 MiB while the decoded copy is
        // converted; smaller buffers are kept for reuse.
        if (line.capacity() > kLongLine)
            std::string().swap(line);
        // Starting at WordByWord means operations that never set `how` are never reported.
        ScriptMapping how = ScriptMapping::WordByWord;
        const std::u16string result =
            convert(operation, *decoded, lineEnd.empty() ? u"\n" : lineEnd, phrases, how);
        // Only the first line the table answers alone is reported.
        if (how == ScriptMapping::TableAlone && !toldTableAlone) {
            err << "tessly-text: line " << number
                << ": the character table answered alone (word-by-word conversion is not built in"
                   " or ran out of memory)\n";
            toldTableAlone = true;
        }
        // The converted text goes first, then the original line ending, which is empty on an
        // unterminated last line.
        writeUtf8(out, result);
        writeUtf8(out, lineEnd);
    }
    out.flush();
    // Success is returned even if writing failed; the caller has to check the output stream
    // itself.
    return 0;
}

}  // namespace tessly::filter
