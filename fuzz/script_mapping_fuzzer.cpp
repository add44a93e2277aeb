// SPDX-License-Identifier: GPL-3.0-or-later
// The script mapping, both ways, word by word and by the character table alone: byte length kept,
// only code page 936 characters out, single-byte characters unchanged in place.
#include "converter/script_mapping.h"
#include "fuzz/fuzz_input.h"
#include "text/code_page_936.h"

namespace {

using Mapping = std::u16string (*)(std::u16string_view, tessly::script::Direction);

void check(Mapping map, const std::u16string& text, tessly::script::Direction direction) {
    const std::u16string narrowed = tessly::cp936::representable(text);
    const std::u16string mapped = map(text, direction);
    FUZZ_CHECK(mapped.size() == narrowed.size());
    FUZZ_CHECK(tessly::cp936::byteLength(mapped) == tessly::cp936::byteLength(text));
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        const int width = tessly::cp936::unitWidth(mapped[i]);
        FUZZ_CHECK(width == tessly::cp936::unitWidth(narrowed[i]));
        if (width == 1)
            FUZZ_CHECK(mapped[i] == narrowed[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = utf16From(data, size);
    for (Mapping map : {Mapping{&tessly::script::map}, Mapping{&tessly::script::mapByTable}}) {
        check(map, text, tessly::script::Direction::ToTraditional);
        check(map, text, tessly::script::Direction::ToSimplified);
    }
    return 0;
}
