// SPDX-License-Identifier: GPL-3.0-or-later
#include "nickname/nickname_styles.h"

#include <gtest/gtest.h>

namespace tessly::nickname {
namespace {

// Style is a zero-based index into kStyles, so 0 is the first frame and 5 the last.
std::u16string applyAll(std::u16string_view name, std::size_t style) {
    return apply(kStyles[style], name);
}

TEST(NicknameStyles, NicknameIsUsedWhole) {
    struct Case {
        const char* name;
        std::u16string_view nickname;
        std::size_t style;
        std::u16string_view expected;
    };
    // Empty, inner spaces, a twenty-character name and a surrogate pair all must come out
    // untouched between prefix and suffix.
    const Case cases[] = {
        {"initial nickname, style 1", u"我的网名", 0, u"〓◇我的网名╰☆"},
        {"initial nickname, style 6", u"我的网名", 5, u"^_^我的网名≈⊙"},
        {"empty", u"", 0, u"〓◇╰☆"},
        {"spaces stay inside", u" a b ", 2, u"↗|| a b ℡↘の"},
        {"long, not shortened", u"一二三四五六七八九十一二三四五六七八九十", 3,
         u"oοゞ一二三四五六七八九十一二三四五六七八九十oοゞ"},
        {"surrogate pair", u"\U0001F600", 4, u"︶ㄣ\U0001F600ㄜ︵"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applyAll(c.nickname, c.style), c.expected) << c.name;
}

}  // namespace
}  // namespace tessly::nickname
