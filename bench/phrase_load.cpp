// SPDX-License-Identifier: GPL-3.0-or-later
// What the compiled tries cost a fresh process: the time of the first conversion each way (the
// tries set up and their first pages read), and the memory they take once Debian's fortunes-zh has
// been converted both ways (about every page of them touched): the pages of the program's own
// tables that were read in, and what the set-up allocated. Run it as a program of its own:
//   build-rel/bench/phrase_load
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/fortunes.h"
#include "converter/word_by_word.h"

namespace {

// A field of /proc/self/status, in KiB.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

double firstConversionMs(tessly::script::WordByWord& phrases, tessly::script::Direction direction) {
    const auto start = std::chrono::steady_clock::now();
    phrases.convert(u"头发", direction);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main() {
    using tessly::script::Direction;
    tessly::script::WordByWord* phrases = tessly::script::compiledWordByWord();
    if (phrases == nullptr) {
        std::fprintf(stderr, "built without OpenCC's dictionaries\n");
        return 1;
    }
    const tessly::bench::Corpus& corpus = tessly::bench::fortunes();
    if (!corpus.missing.empty()) {
        std::fprintf(stderr, "%s\n", corpus.missing.c_str());
        return 1;
    }
    const long fileBefore = statusKiB("RssFile");
    const long anonBefore = statusKiB("RssAnon");
    const double traditional = firstConversionMs(*phrases, Direction::ToTraditional);
    const double simplified = firstConversionMs(*phrases, Direction::ToSimplified);
    const long anonSetUp = statusKiB("RssAnon") - anonBefore;
    for (Direction direction : {Direction::ToTraditional, Direction::ToSimplified})
        phrases->convert(corpus.text, direction);
    std::printf("first conversion to traditional: %.2f ms, to simplified: %.2f ms\n", traditional,
                simplified);
    std::printf("tables read in after fortunes-zh both ways: %ld KiB; set-up allocated: %ld KiB\n",
                statusKiB("RssFile") - fileBefore, anonSetUp);
    return 0;
}
