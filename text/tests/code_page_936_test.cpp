// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_page_936.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>

namespace tessly::cp936 {
namespace {

// glibc's own converter is the reference for what the code page holds.
int iconvWidth(iconv_t cd, char16_t unit) {
    // The unit is laid out low byte first to match the converter's UTF-16LE input.
    std::array<char, 2> in{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    std::array<char, 8> out{};
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // Resetting the converter's state before each unit keeps one unit's conversion from affecting
    // the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A unit the converter rejects counts as width 0, the value unitWidth gives for an unheld
    // unit.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return 0;
    // Input that is not consumed in full also counts as unheld. Otherwise the width is the number
    // of bytes written, for example 1 for 'A' and 2 for 国.
    return inLeft == 0 ? static_cast<int>(out.size() - outLeft) : 0;
}

TEST(CodePage936, AgreesWithIconvOnEveryBmpCodeUnit) {
    iconv_t cd = iconv_open("CP936", "UTF-16LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int mismatches = 0;
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const int expected = iconvWidth(cd, static_cast<char16_t>(u));
        // Every mismatch is counted, but only the first ten are reported, so a wrong table does
        // not flood the output.
        if (unitWidth(static_cast<char16_t>(u)) != expected && ++mismatches <= 10) {
            ADD_FAILURE() << "U+" << std::hex << u << " iconv says " << expected;
        }
    }
    iconv_close(cd);
    EXPECT_EQ(mismatches, 0);
}

// The script mapping checks a run of these by their range alone, without the table.
TEST(CodePage936, HoldsEveryUnifiedIdeographOfUnicode11InTwoBytes) {
    // The run U+4E00 to U+9FA5 is the range that the script mapping relies on.
    for (unsigned unit = 0x4E00; unit <= 0x9FA5; ++unit)
        ASSERT_EQ(unitWidth(static_cast<char16_t>(unit)), 2) << std::hex << unit;
}

TEST(CodePage936, UnheldCharactersBecomeOneQuestionMark) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::u16string_view narrowed;
        std::size_t bytes;
    };
    // In "two high surrogates then a low", the first high surrogate stands alone and becomes "?",
    // and the pair after it becomes another "?", giving two bytes.
    const Case cases[] = {
        {"empty", u"", u"", 0},
        {"ascii and cr lf", u"ab\r\n", u"ab\r\n", 4},
        {"chinese", u"国語", u"国語", 4},
        {"euro is one byte", u"\u20AC", u"\u20AC", 1},
        {"surrogate pair", u"a\U0001F600b", u"a?b", 3},
        {"lone high surrogate",
         u"a\xD83D"
         u"b",
         u"a?b", 3},
        {"lone low surrogate at the end", u"a\xDE00", u"a?", 2},
        {"two high surrogates then a low", u"\xD83D\xD83D\xDE00", u"??", 2},
        {"nul passes", std::u16string_view(u"a\0b", 3), std::u16string_view(u"a\0b", 3), 3},
        {"not in gbk", u"\u0E01", u"?", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(representable(c.text), c.narrowed) << c.name;
        EXPECT_EQ(byteLength(c.text), c.bytes) << c.name;
    }
}

TEST(CodePage936, PrefixWithinBytesNeverSplitsACharacter) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::size_t maxBytes;
        std::size_t prefix;
    };
    // "exactly at the limit" adds up to 4 × 2 + 5 = 13 bytes, so all 9 units fit. With 9 bytes,
    // the fifth character needs 2 bytes beyond the 8 already used, so the prefix stops at 4. "ab"
    // plus the pair's "?" makes 3 bytes, or 4 units.
    const Case cases[] = {
        {"ascii", u"abcdef", 3, 3},
        {"exactly at the limit", u"我的网名abcde", 13, 9},
        {"cjk does not fit in one byte", u"我的网名好", 9, 4},
        {"surrogate pair stays whole", u"ab\U0001F600c", 3, 4},
        {"zero", u"a", 0, 0},
        {"all fits", u"我", 13, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefixWithinBytes(c.text, c.maxBytes), c.prefix) << c.name;
    }
}

}  // namespace
}  // namespace tessly::cp936
