// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_rules.h"

#include <gtest/gtest.h>

namespace tessly::signature {
namespace {

struct Case {
    const char* name;
    std::u16string_view text;
    std::u16string_view expected;
};

TEST(AddSpaces, OneSpaceBetweenEachTwoCharacters) {
    const Case cases[] = {
        {"chinese", u"个性签名", u"个 性 签 名"},
        {"latin", u"abc", u"a b c"},
        {"spaces at the ends and doubled inside", u"  a  b  ", u"a b"},
        {"already spaced", u"a b", u"a b"},
        {"only spaces", u"     ", u""},
        {"empty", u"", u""},
        {"one character", u"x", u"x"},
        {"a run of three spaces becomes one", u"a   b", u"a b"},
        // The ideographic space is an ordinary character, at the ends as inside.
        {"ideographic space inside", u"a\u3000b", u"a \u3000 b"},
        {"ideographic space at the ends", u"\u3000a\u3000", u"\u3000 a \u3000"},
        {"only ideographic spaces", u"\u3000\u3000", u"\u3000 \u3000"},
        {"tab and no-break space are characters", u"a\tb\u00A0", u"a \t b \u00A0"},
        {"line break is a character", u"a\r\nb", u"a \r \n b"},
        // A surrogate pair stays whole; a lone surrogate is a character of its own.
        {"emoji", u"a\U0001F600b", u"a \U0001F600 b"},
        {"lone surrogates", u"\xD800x\xDC00", u"\xD800 x \xDC00"},
        {"nul", std::u16string_view(u"a\0b", 3), std::u16string_view(u"a \0 b", 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addSpaces(c.text), c.expected) << c.name;
    }
}

TEST(AddSymbols, FramesTheTextAndCollapsesDoubledOrnaments) {
    const Case cases[] = {
        {"chinese", u"个性签名", u"↗℡个性签名╰☆"},
        {"empty", u"", u"↗℡╰☆"},
        {"already framed", u"↗℡个性签名╰☆", u"↗℡个性签名╰☆"},
        {"spaced ornaments no longer stand side by side", u"↗ ℡ 个 性 签 名 ╰ ☆",
         u"↗℡↗ ℡ 个 性 签 名 ╰ ☆╰☆"},
        {"doubled ornaments inside collapse too", u"a↗℡↗℡b╰☆╰☆c", u"↗℡a↗℡b╰☆c╰☆"},
        {"ornaments in the other order stay", u"╰☆↗℡", u"↗℡╰☆↗℡╰☆"},
        {"half an ornament stays", u"℡x↗", u"↗℡℡x↗╰☆"},
        {"ideographic spaces kept", u"\u3000a\u3000", u"↗℡\u3000a\u3000╰☆"},
        {"emoji", u"\U0001F600", u"↗℡\U0001F600╰☆"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addSymbols(c.text), c.expected) << c.name;
    }
}

TEST(SignatureRules, CombineInTheOrderClicked) {
    EXPECT_EQ(addSpaces(addSymbols(u"个性签名")), u"↗ ℡ 个 性 签 名 ╰ ☆");
    EXPECT_EQ(addSymbols(addSpaces(addSymbols(u"个性签名"))), u"↗℡↗ ℡ 个 性 签 名 ╰ ☆╰☆");
    EXPECT_EQ(addSymbols(addSpaces(u"个性签名")), u"↗℡个 性 签 名╰☆");
}

TEST(SignatureRules, ASecondApplicationAddsNothing) {
    const std::u16string_view texts[] = {u"",     u"个性签名", u"  a  b  ",     u"\u3000x\u3000",
                                         u"↗℡╰☆", u"a↗℡↗℡b",   u"a\U0001F600b", u"╰☆↗℡",
                                         u"↗ ℡"};
    for (std::u16string_view text : texts) {
        const std::u16string spaced = addSpaces(text);
        EXPECT_EQ(addSpaces(spaced), spaced);
        const std::u16string framed = addSymbols(text);
        EXPECT_EQ(addSymbols(framed), framed);
    }
    // A typed run of four pairs: the first click halves it inside the frame, the second shortens
    // it again, never lengthens it.
    const std::u16string framed = addSymbols(u"↗℡↗℡↗℡↗℡");
    EXPECT_EQ(framed, u"↗℡↗℡↗℡╰☆");
    EXPECT_EQ(addSymbols(framed), u"↗℡↗℡╰☆");
}

TEST(SignatureRules, LongTextsWhole) {
    // Past the 32,767 characters of a 16-bit length: add spaces works at any length.
    std::u16string text;
    for (int i = 0; i < 50'000; ++i)
        text += u"签 ";
    const std::u16string spaced = addSpaces(text);
    ASSERT_EQ(spaced.size(), 99'999u);
    for (std::size_t i = 0; i < spaced.size(); ++i) {
        ASSERT_EQ(spaced[i], i % 2 ? u' ' : u'签') << i;
    }
    EXPECT_EQ(addSymbols(text).size(), 100'004u);
    EXPECT_EQ(addSymbols(text).substr(2, 100'000), text);
}

}  // namespace
}  // namespace tessly::signature
