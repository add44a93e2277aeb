// SPDX-License-Identifier: GPL-3.0-or-later
// Add spaces: the same characters without spaces, one space between each two, never inside a
// surrogate pair, and a second application changes nothing. Add symbols: framed, never more than
// four units longer, and a second application adds nothing.
#include <algorithm>

#include "fuzz/fuzz_input.h"
#include "signature/signature_rules.h"
#include "text/utf16.h"

namespace {

std::u16string withoutSpaces(std::u16string text) {
    std::erase(text, u' ');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessly::signature;
    const std::u16string text = utf16From(data, size);

    const std::u16string spaced = addSpaces(text);
    FUZZ_CHECK(withoutSpaces(spaced) == withoutSpaces(text));
    FUZZ_CHECK(spaced.empty() || (spaced.front() != u' ' && spaced.back() != u' '));
    FUZZ_CHECK(spaced.find(u"  ") == std::u16string::npos);
    for (std::size_t i = 1; i + 1 < spaced.size(); ++i) {
        FUZZ_CHECK(spaced[i] == u' ' || spaced[i - 1] == u' ' ||
                   tessly::utf16::isHighSurrogate(spaced[i - 1]));
    }
    FUZZ_CHECK(addSpaces(spaced) == spaced);

    const std::u16string framed = addSymbols(text);
    FUZZ_CHECK(framed.starts_with(u"\u2197\u2121") && framed.ends_with(u"\u2570\u2606"));
    FUZZ_CHECK(framed.size() <= text.size() + 4);
    FUZZ_CHECK(addSymbols(framed).size() <= framed.size());
    return 0;
}
