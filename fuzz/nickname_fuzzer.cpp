// SPDX-License-Identifier: GPL-3.0-or-later
// The nickname styles keep the nickname whole between their prefix and suffix.
#include "fuzz/fuzz_input.h"
#include "nickname/nickname_styles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string name = utf16From(data, size);
    for (const tessly::nickname::Style& style : tessly::nickname::kStyles) {
        const std::u16string styled = tessly::nickname::apply(style, name);
        FUZZ_CHECK(styled.size() == style.prefix.size() + name.size() + style.suffix.size());
        FUZZ_CHECK(std::u16string_view(styled).substr(style.prefix.size(), name.size()) == name);
    }
    return 0;
}
