// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 at the command line's edge: what decodes encodes back to the same bytes, and a stream cut
// at completePrefix decodes piece by piece to the same text.
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "text/tests/utf8_pieces.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = tessly::utf8::decode(bytes);
    if (decoded)
        FUZZ_CHECK(tessly::utf8::encode(*decoded) == bytes);

    const std::size_t cut = tessly::utf8::completePrefix(bytes.substr(0, size / 2));
    const auto head = tessly::utf8::decode(bytes.substr(0, cut));
    const auto tail = tessly::utf8::decode(bytes.substr(cut));
    if (decoded)
        FUZZ_CHECK(head && tail && *head + *tail == *decoded);
    return 0;
}
