// SPDX-License-Identifier: GPL-3.0-or-later
// The Martian rewrite: one unit for one unit, and rewriting a rewrite changes nothing.
#include "fuzz/fuzz_input.h"
#include "signature/martian_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = utf16From(data, size);
    const std::u16string once = tessly::martian::rewrite(text);
    FUZZ_CHECK(once.size() == text.size());
    FUZZ_CHECK(tessly::martian::rewrite(once) == once);
    return 0;
}
