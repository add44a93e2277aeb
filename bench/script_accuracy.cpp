// SPDX-License-Identifier: GPL-3.0-or-later
// How far the script mapping's characters stand from OpenCC's own word-by-word conversion of the
// same text (Debian's fortunes-zh), for the table alone and for script::map, in both directions.
// OpenCC's answer is compared line by line where it keeps each line's length in characters; a
// Chinese character whose OpenCC counterpart the code page cannot hold is counted apart, as no
// one-for-one mapping can write it.
#include "bench/fortunes.h"
#include "converter/script_mapping.h"
#include "text/code_page_936.h"

#include <opencc/SimpleConverter.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace tessly {
namespace {

bool isChinese(char16_t unit) {
    return (unit >= 0x3400 && unit <= 0x4DBF) || (unit >= 0x4E00 && unit <= 0x9FFF) ||
           (unit >= 0xF900 && unit <= 0xFAFF);
}

struct Tally {
    std::size_t chinese = 0;
    std::size_t unaligned = 0;  // in lines whose length OpenCC changes
    std::size_t unheld = 0;     // OpenCC's character has no code page 936 form
    std::size_t tableDiffers = 0;
    std::size_t mapScriptDiffers = 0;
};

std::u32string codePoints(const std::string& utf8) {
    std::string utf32;
    if (!bench::convert("UTF-32LE", "UTF-8", utf8, utf32))
        return {};
    return std::u32string(reinterpret_cast<const char32_t*>(utf32.data()), utf32.size() / 4);
}

Tally compare(script::Direction direction, const char* config) {
    const bench::Corpus& corpus = bench::fortunes();
    const std::u16string& text = corpus.text;
    const std::u32string reference =
        codePoints(opencc::SimpleConverter(config).Convert(corpus.utf8));
    const std::u16string byTable = script::mapByTable(text, direction);
    const std::u16string mapped = script::map(text, direction);
    Tally tally;
    std::size_t pos = 0;
    std::size_t refPos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', pos), text.size());
        const std::size_t refEnd = std::min(reference.find(U'\n', refPos), reference.size());
        const bool aligned = end - pos == refEnd - refPos;
        for (std::size_t k = pos; k < end; ++k) {
            if (!isChinese(text[k]))
                continue;
            ++tally.chinese;
            if (!aligned) {
                ++tally.unaligned;
                continue;
            }
            const char32_t ref = reference[refPos + k - pos];
            if (ref > 0xFFFF || cp936::unitWidth(static_cast<char16_t>(ref)) != 2) {
                ++tally.unheld;
                continue;
            }
            tally.tableDiffers += byTable[k] != ref;
            tally.mapScriptDiffers += mapped[k] != ref;
        }
        pos = end + 1;
        refPos = refEnd + 1;
    }
    return tally;
}

double percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void report(const char* name, const Tally& t) {
    std::printf(
        "%s: %zu Chinese characters; %zu in lines OpenCC lengthens or shortens, %zu whose "
        "OpenCC counterpart GBK lacks\n",
        name, t.chinese, t.unaligned, t.unheld);
    std::printf("  differ from OpenCC: table %zu (%.3f%%), script::map %zu (%.3f%%)\n",
                t.tableDiffers, percent(t.tableDiffers, t.chinese), t.mapScriptDiffers,
                percent(t.mapScriptDiffers, t.chinese));
}

}  // namespace
}  // namespace tessly

int main() {
    using namespace tessly;
    if (!bench::fortunes().missing.empty()) {
        std::fprintf(stderr, "%s\n", bench::fortunes().missing.c_str());
        return 1;
    }
    report("to traditional (s2tw.json)", compare(script::Direction::ToTraditional, "s2tw.json"));
    report("to simplified (tw2s.json)", compare(script::Direction::ToSimplified, "tw2s.json"));
    return 0;
}
