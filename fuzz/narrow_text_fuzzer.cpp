// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow form and the byte-limit cut: only held characters survive, the byte count agrees with
// the narrow form, and a cut never passes its limit, never splits a character and keeps all that
// fits.
#include "fuzz/fuzz_input.h"
#include "text/code_page_936.h"
#include "text/utf16.h"

using namespace tessly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t limit = data[0];
    const std::u16string text = utf16From(data + 1, size - 1);

    const std::u16string narrowed = cp936::representable(text);
    std::size_t bytes = 0;
    for (char16_t unit : narrowed) {
        FUZZ_CHECK(cp936::unitWidth(unit) > 0);
        bytes += static_cast<std::size_t>(cp936::unitWidth(unit));
    }
    FUZZ_CHECK(bytes == cp936::byteLength(text));

    const std::size_t cut = cp936::prefixWithinBytes(text, limit);
    FUZZ_CHECK(cut <= text.size());
    const std::u16string_view kept(text.data(), cut);
    FUZZ_CHECK(cp936::byteLength(kept) <= limit);
    if (cut > 0 && cut < text.size()) {
        // Not between the halves of a surrogate pair.
        FUZZ_CHECK(!(text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF && text[cut] >= 0xDC00 &&
                     text[cut] <= 0xDFFF));
    }
    if (cut < text.size()) {
        const std::size_t next = cut + tessly::utf16::characterLength(text, cut);
        FUZZ_CHECK(cp936::byteLength(std::u16string_view(text.data(), next)) > limit);
    }
    return 0;
}
