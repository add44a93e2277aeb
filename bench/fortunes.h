// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Debian's fortunes-zh prose (package fortunes-zh), as the benchmarks and the accuracy check read
// it.
namespace tessly::bench {

struct Corpus {
    std::u16string text;  // what the code page holds of the fortunes, so every engine sees it all
    std::string utf8;     // the same text as UTF-8
    std::string missing;  // why there is no text
};

// Loaded on first use and kept.
const Corpus& fortunes();

// Converts all of in with iconv; false when the converter is missing or the text does not fit.
bool convert(const char* to, const char* from, std::string_view in, std::string& out);

}  // namespace tessly::bench
