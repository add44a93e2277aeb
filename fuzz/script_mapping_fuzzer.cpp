// SPDX-License-Identifier: GPL-3.0-or-later
// The script mapping, both ways, word by word and by the character table alone: length and byte
// length kept, double-byte characters of code page 936 into double-byte ones, every other character
// unchanged in place; and what the word-by-word converter tells of its answer changes nothing.
#include "converter/script_mapping.h"
#include "converter/word_by_word.h"
#include "fuzz/fuzz_input.h"
#include "text/code_page_936.h"

namespace {

using Mapping = std::u16string (*)(std::u16string_view, tessly::script::Direction);

void check(Mapping map, const std::u16string& text, tessly::script::Direction direction) {
    const std::u16string mapped = map(text, direction);
    FUZZ_CHECK(mapped.size() == text.size());
    FUZZ_CHECK(tessly::cp936::byteLength(mapped) == tessly::cp936::byteLength(text));
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        const int width = tessly::cp936::unitWidth(mapped[i]);
        FUZZ_CHECK(width == tessly::cp936::unitWidth(text[i]));
        if (width != 2)
            FUZZ_CHECK(mapped[i] == text[i]);
    }
}

// The built-in converter, not telling where its answer moved the text.
class Untold final : public tessly::script::WordByWord {
  public:
    std::u16string convert(std::u16string_view text, tessly::script::Direction direction) override {
        return tessly::script::compiledWordByWord()->convert(text, direction);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = utf16From(data, size);
    for (Mapping map : {Mapping{&tessly::script::map}, Mapping{&tessly::script::mapByTable}}) {
        check(map, text, tessly::script::Direction::ToTraditional);
        check(map, text, tessly::script::Direction::ToSimplified);
    }
    if (tessly::script::compiledWordByWord() != nullptr) {
        Untold untold;
        for (const auto direction :
             {tessly::script::Direction::ToTraditional, tessly::script::Direction::ToSimplified})
            FUZZ_CHECK(tessly::script::map(text, direction) ==
                       tessly::script::mapWith(&untold, text, direction));
    }
    return 0;
}
