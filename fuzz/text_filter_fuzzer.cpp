// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line filter on any bytes, in pieces of any size: it succeeds exactly when the input
// is well-formed UTF-8, keeps every line and line ending (LF, CR LF, lone CR) in place, gives the
// same result however the bytes are cut, and on malformed input names the first faulty line and
// byte after writing every line before it and nothing of that one. A byte-order mark at the start
// is no part of the first line.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/text_filter.h"
#include "converter/script_mapping.h"
#include "fuzz/fuzz_input.h"
#include "nickname/nickname_styles.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"
#include "text/code_page_936.h"
#include "text/utf8.h"

using namespace tessly;

namespace {

struct Line {
    std::string_view text;
    std::string_view ending;  // empty for a last line without one
};

// The input cut into lines in one go, as a reference for the filter's cutting of a stream.
std::vector<Line> linesOf(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        const std::size_t endingSize = bytes.substr(i, 2) == "\r\n" ? 2 : 1;
        lines.push_back({bytes.substr(start, i - start), bytes.substr(i, endingSize)});
        i += endingSize - 1;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back({bytes.substr(start), {}});
    return lines;
}

bool isLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

// The output's line breaks stand where the input's do, and every other unit is one of its own.
void checkSameLayout(const std::u16string& out, const std::u16string& in) {
    FUZZ_CHECK(out.size() == in.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        FUZZ_CHECK(isLineBreak(out[i]) == isLineBreak(in[i]) &&
                   (!isLineBreak(in[i]) || out[i] == in[i]));
}

// One line's text through the operation, straight from the cores: the reference for the filter's
// result; for the nickname the six styles with `lineEnd` between them.
std::u16string reference(filter::Operation operation, std::u16string_view line,
                         std::u16string_view lineEnd) {
    using filter::Operation;
    switch (operation) {
        case Operation::Martian:
            return martian::rewrite(line);
        case Operation::Traditional:
            return script::map(line, script::Direction::ToTraditional);
        case Operation::Simplified:
            return script::map(line, script::Direction::ToSimplified);
        case Operation::Spaces:
            return signature::addSpaces(line);
        case Operation::Symbols:
            return signature::addSymbols(line);
        case Operation::Nickname:
            break;
    }
    std::u16string styles;
    for (std::size_t k = 0; k < std::size(nickname::kStyles); ++k) {
        if (k > 0)
            styles += lineEnd;
        styles += nickname::apply(nickname::kStyles[k], line);
    }
    return styles;
}

struct Run {
    bool wellFormed;
    std::string out;
    std::optional<filter::Malformed> malformed;
};

Run runInPieces(filter::Operation operation, std::string_view input, std::size_t piece) {
    Run run{true, {}, {}};
    filter::LineFilter lines(operation, [&run](std::string_view bytes) {
        run.out += bytes;
        return true;
    });
    for (std::size_t at = 0; run.wellFormed && at < input.size(); at += piece)
        run.wellFormed = lines.feed(input.substr(at, piece));
    run.wellFormed = run.wellFormed && lines.finish();
    run.malformed = lines.malformed();
    return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const filter::Operation operation =
        filter::kOperations[data[0] % std::size(filter::kOperations)].operation;
    const std::size_t piece = data[1] % 8 + 1;
    const std::string input(reinterpret_cast<const char*>(data + 2), size - 2);

    const Run run = runInPieces(operation, input, std::max<std::size_t>(input.size(), 1));
    const Run pieces = runInPieces(operation, input, piece);
    FUZZ_CHECK(pieces.wellFormed == run.wellFormed && pieces.out == run.out &&
               pieces.malformed == run.malformed);

    // A byte-order mark at the start as it came, then line by line, each result followed by the
    // line's own ending, up to the first malformed line.
    std::string expected;
    std::string_view body = input;
    if (body.starts_with("\xEF\xBB\xBF")) {
        expected = body.substr(0, 3);
        body.remove_prefix(3);
    }
    std::optional<filter::Malformed> malformed;
    const std::vector<Line> lines = linesOf(body);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const Line& line = lines[number - 1];
        std::size_t bad = 0;
        const auto text = utf8::decode(line.text, &bad);
        if (!text) {
            malformed = filter::Malformed{number, bad + 1};
            break;
        }
        const std::u16string ending(line.ending.begin(), line.ending.end());
        expected += utf8::encode(reference(operation, *text, ending.empty() ? u"\n" : ending));
        expected += line.ending;
    }
    FUZZ_CHECK(run.out == expected && run.malformed == malformed &&
               run.wellFormed == !malformed.has_value());
    const auto decoded = utf8::decode(input);
    FUZZ_CHECK(decoded.has_value() == run.wellFormed);
    if (!decoded)
        return 0;
    const auto result = utf8::decode(run.out);
    FUZZ_CHECK(result.has_value());
    switch (operation) {
        case filter::Operation::Martian:
            // Line by line is the same as the whole text at once.
            FUZZ_CHECK(*result == martian::rewrite(*decoded));
            break;
        case filter::Operation::Traditional:
        case filter::Operation::Simplified:
            checkSameLayout(*result, *decoded);
            // Only double-byte characters of the code page change, each into another one.
            for (std::size_t i = 0; i < result->size(); ++i) {
                const int width = cp936::unitWidth((*decoded)[i]);
                FUZZ_CHECK(cp936::unitWidth((*result)[i]) == width &&
                           (width == 2 || (*result)[i] == (*decoded)[i]));
            }
            break;
        default:
            break;
    }
    return 0;
}
