// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in word-by-word conversion against libopencc itself on random GBK text: the same
// answer, character for character, both ways.
#include <errno.h>
#include <iconv.h>

#include <opencc/SimpleConverter.hpp>
#include <string>

#include "converter/word_by_word.h"
#include "fuzz/fuzz_input.h"
#include "text/utf8.h"

namespace {

// The bytes read as GBK, every byte that starts no character skipped and NUL dropped (OpenCC
// reads a C string).
std::u16string gbkText(const std::uint8_t* data, std::size_t size) {
    static const iconv_t gbk = iconv_open("UTF-16LE", "GBK");
    FUZZ_CHECK(gbk != reinterpret_cast<iconv_t>(-1));
    iconv(gbk, nullptr, nullptr, nullptr, nullptr);
    std::u16string text(size, u'\0');  // a GBK character takes at least one byte per code unit
    char* in = const_cast<char*>(reinterpret_cast<const char*>(data));
    std::size_t inLeft = size;
    char* out = reinterpret_cast<char*>(text.data());
    std::size_t outLeft = text.size() * sizeof(char16_t);
    while (inLeft > 0 && iconv(gbk, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno != EILSEQ)
            break;  // a character cut off at the end
        ++in;
        --inLeft;
    }
    text.resize(text.size() - outLeft / sizeof(char16_t));
    std::erase(text, u'\0');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const opencc::SimpleConverter toTraditional(TESSLY_OPENCC_DATA_DIR "/s2tw.json");
    static const opencc::SimpleConverter toSimplified(TESSLY_OPENCC_DATA_DIR "/tw2s.json");
    tessly::script::WordByWord* phrases = tessly::script::compiledWordByWord();
    FUZZ_CHECK(phrases != nullptr);
    const std::u16string text = gbkText(data, size);
    const std::string utf8 = tessly::utf8::encode(text);
    FUZZ_CHECK(tessly::utf8::encode(phrases->convert(
                   text, tessly::script::Direction::ToTraditional)) == toTraditional.Convert(utf8));
    FUZZ_CHECK(tessly::utf8::encode(phrases->convert(
                   text, tessly::script::Direction::ToSimplified)) == toSimplified.Convert(utf8));
    return 0;
}
