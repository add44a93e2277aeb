// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/fortunes.h"

#include "text/code_page_936.h"

#include <iconv.h>

#include <array>
#include <fstream>
#include <sstream>

namespace tessly::bench {
namespace {

// The three fortune files are read in this order and joined into one text; if any one cannot be
// opened, the load stops there with `missing` naming that path.
constexpr std::array<const char*, 3> kFortunes = {"/usr/share/games/fortunes/chinese",
                                                  "/usr/share/games/fortunes/tang300",
                                                  "/usr/share/games/fortunes/song100"};

// The files' bytes are joined and turned into UTF-16 by iconv, then cut down by
// cp936::representable. `utf8` is rebuilt from that result, not taken from the files, so both
// fields hold the same characters.
Corpus load() {
    Corpus corpus;
    std::string utf8;
    for (const char* path : kFortunes) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            corpus.missing = std::string(path) + " not found: install fortunes-zh";
            return corpus;
        }
        std::ostringstream content;
        content << in.rdbuf();
        utf8 += content.str();
    }
    std::string utf16;
    if (!convert("UTF-16LE", "UTF-8", utf8, utf16)) {
        corpus.missing = "the fortunes are not valid UTF-8";
        return corpus;
    }
    // The UTF-16LE bytes are read as char16_t units, two bytes each.
    corpus.text = cp936::representable(
        std::u16string_view(reinterpret_cast<const char16_t*>(utf16.data()), utf16.size() / 2));
    // The kept text viewed as raw bytes, two a unit, so that iconv can write it back as UTF-8.
    const std::string_view held(reinterpret_cast<const char*>(corpus.text.data()),
                                corpus.text.size() * 2);
    if (!convert("UTF-8", "UTF-16LE", held, corpus.utf8))
        corpus.missing = "iconv cannot write UTF-8";
    return corpus;
}

}  // namespace

// The static is initialised on the first call only; every later call gets the same corpus,
// including one whose `missing` is set.
const Corpus& fortunes() {
    static const Corpus loaded = load();
    return loaded;
}

bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // One iconv call has to fit all the output, so the buffer allows four bytes for each input
    // byte plus 16. For example, 10 bytes in give a 56-byte buffer, which covers UTF-8 to UTF-32
    // at its largest growth, plain ASCII.
    out.assign(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const bool done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    // Only the bytes iconv wrote are kept, even on failure: with 6 of 56 bytes left, 50 remain.
    out.resize(out.size() - outLeft);
    // Success needs both an iconv call without error and every input byte used.
    return done && inLeft == 0;
}

}  // namespace tessly::bench
