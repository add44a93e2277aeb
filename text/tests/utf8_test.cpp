// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"
#include "text/tests/utf8_pieces.h"

#include <gtest/gtest.h>

namespace tessly::utf8 {
namespace {

TEST(Utf8, RoundTripsEveryKindOfCharacter) {
    // The texts cover NUL, two- and three-byte characters, surrogate pairs up to U+10FFFF, a
    // noncharacter and a private-use unit.
    const std::u16string texts[] = {u"",
                                    u"abc\r\n",
                                    std::u16string(u"a\0b", 3),
                                    u"é国語",
                                    u"\U0001F600\U0010FFFF",
                                    u"\uFFFF\uE000"};
    for (const std::u16string& text : texts) {
        const auto decoded = decode(encode(text));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, text);
    }
}

TEST(Utf8, RejectsMalformedInputAndSaysWhere) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::size_t offset;
    };
    // The expected offset is that of the faulty sequence's lead byte, even when the fault is in a
    // later byte: "x\xE0\x80\xAF" fails at 1.
    const Case cases[] = {
        {"stray continuation", "ab\x80", 2},
        {"overlong slash", "\xC0\xAF", 0},
        {"overlong three bytes", "x\xE0\x80\xAF", 1},
        {"encoded surrogate", "\xED\xA0\x80", 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"truncated at the end", "ok\xE5\x9B", 2},
        {"lead without continuation",
         "\xE5"
         "a"
         "b",
         0},
        {"invalid byte", "\xFF", 0},
    };
    for (const Case& c : cases) {
        // The offset starts at 999, so a decode that never sets it fails the check.
        std::size_t offset = 999;
        EXPECT_FALSE(decode(c.bytes, &offset).has_value()) << c.name;
        EXPECT_EQ(offset, c.offset) << c.name;
    }
}

TEST(Utf8, LoneSurrogatesAreWrittenAsReplacementCharacters) {
    // Each lone surrogate becomes EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(encode(u"a\xD800"
                     u"b\xDC00"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(Utf8, CompletePrefixNeverEndsInsideASequence) {
    const std::string text = "a\xE5\x9B\xBD\xF0\x9F\x98\x80";  // a 国 😀
    // Cuts that fall inside 国 (n = 2 or 3) go back to 1, and cuts inside the four-byte emoji (n =
    // 5 to 7) go back to 4.
    const std::size_t expected[] = {0, 1, 1, 1, 4, 4, 4, 4, 8};
    for (std::size_t n = 0; n <= text.size(); ++n) {
        EXPECT_EQ(completePrefix(std::string_view(text).substr(0, n)), expected[n]) << n;
    }
}

}  // namespace
}  // namespace tessly::utf8
