// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line filter on any bytes: it succeeds exactly when the input is well-formed UTF-8,
// keeps every line and line ending in place, and on malformed input names the first faulty line and
// byte after writing every line before it and nothing of that one.
#include <algorithm>
#include <sstream>
#include <string>

#include "app/text_filter.h"
#include "fuzz/fuzz_input.h"
#include "signature/martian_script.h"
#include "text/code_page_936.h"
#include "text/utf8.h"

using namespace tessly;

namespace {

std::size_t lineFeeds(std::string_view bytes) {
    return static_cast<std::size_t>(std::ranges::count(bytes, '\n'));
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const filter::Operation operation =
        filter::kOperations[data[0] % std::size(filter::kOperations)].operation;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = filter::run(operation, in, out, err);

    // Each line comes out as one line, or as six for the nickname styles.
    const std::size_t linesPerLine = operation == filter::Operation::Nickname ? 6 : 1;
    std::size_t bad = 0;
    const auto decoded = utf8::decode(input, &bad);
    if (!decoded) {
        const std::size_t lineStart =
            input.rfind('\n', bad) == std::string::npos ? 0 : input.rfind('\n', bad) + 1;
        const std::size_t line = lineFeeds(std::string_view(input).substr(0, lineStart));
        FUZZ_CHECK(status == 1);
        FUZZ_CHECK(lineFeeds(out.str()) == line * linesPerLine);
        FUZZ_CHECK(err.str() == "tessly-text: line " + std::to_string(line + 1) + ", byte " +
                                    std::to_string(bad - lineStart + 1) +
                                    ": not valid UTF-8; stopped before this line\n");
        return 0;
    }
    FUZZ_CHECK(status == 0 && err.str().empty());
    const auto result = utf8::decode(out.str());
    FUZZ_CHECK(result.has_value());
    const std::size_t lines = lineFeeds(input) + (input.empty() || input.back() == '\n' ? 0 : 1);
    FUZZ_CHECK(lineFeeds(out.str()) == lineFeeds(input) + lines * (linesPerLine - 1));
    switch (operation) {
        case filter::Operation::Martian:
            // Line by line is the same as the whole text at once.
            FUZZ_CHECK(*result == martian::rewrite(*decoded));
            break;
        case filter::Operation::Traditional:
        case filter::Operation::Simplified:
            checkSameLayout(*result, cp936::representable(*decoded));
            break;
        default:
            break;
    }
    return 0;
}
