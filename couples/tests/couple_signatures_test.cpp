// SPDX-License-Identifier: GPL-3.0-or-later
#include "couples/couple_signatures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "text/code_page_936.h"

namespace tessly::couples {
namespace {

// The lines of a text that ends each line with CR LF, and whatever follows the last CR LF.
struct Lines {
    std::vector<std::u16string_view> lines;
    std::u16string_view rest;
};

Lines splitAtCrLf(std::u16string_view text) {
    Lines split;
    for (std::size_t end; (end = text.find(u"\r\n")) != std::u16string_view::npos;) {
        split.lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    split.rest = text;
    return split;
}

const std::vector<std::u16string_view>& lines() {
    static const std::vector<std::u16string_view> all = splitAtCrLf(signatures()).lines;
    return all;
}

TEST(CoupleSignatures, EightyNonEmptyLinesEachEndingWithCrLfTheLastIncluded) {
    EXPECT_EQ(lines().size(), 80u);
    EXPECT_TRUE(splitAtCrLf(signatures()).rest.empty()) << "text after the last CR LF";
    for (std::size_t i = 0; i < lines().size(); ++i) {
        EXPECT_FALSE(lines()[i].empty()) << "line " << i + 1;
        // A lone CR or LF would be a line break that is not CR LF.
        EXPECT_EQ(lines()[i].find_first_of(u"\r\n"), std::u16string_view::npos) << "line " << i + 1;
    }
}

TEST(CoupleSignatures, OneTrailingSpaceOnSecondLinesAndOnBothLinesOfPairsSixToTen) {
    for (std::size_t i = 0; i < lines().size(); ++i) {
        const std::size_t pair = i / 2 + 1;
        const bool spaced = i % 2 == 1 || (pair >= 6 && pair <= 10);
        const std::u16string_view line = lines()[i];
        if (spaced) {
            EXPECT_TRUE(line.ends_with(u' ') && !line.ends_with(u"  ")) << "line " << i + 1;
        } else {
            EXPECT_FALSE(line.ends_with(u' ')) << "line " << i + 1;
        }
    }
}

TEST(CoupleSignatures, EveryCharacterIsHeldByCodePage936) {
    const std::u16string_view text = signatures();
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_GT(cp936::unitWidth(text[i]), 0)
            << "code unit " << i << " U+" << std::hex << static_cast<unsigned>(text[i]);
    }
}

TEST(CoupleSignatures, NoTwoLinesAlike) {
    std::set<std::u16string_view> seen;
    for (std::size_t i = 0; i < lines().size(); ++i) {
        EXPECT_TRUE(seen.insert(lines()[i]).second) << "line " << i + 1 << " repeats";
    }
}

TEST(CoupleSignatures, SizeStaysNearTheDesignedCollection) {
    // The designed collection is 2407 code units; one written to its format keeps about that size.
    EXPECT_GE(signatures().size(), 2000u);
    EXPECT_LE(signatures().size(), 2800u);
}

TEST(CoupleSignatures, FirstTwoPairsAsDesigned) {
    ASSERT_GE(lines().size(), 4u);
    // Full-width letters, brackets and comma, U+309B and U+2121 written as escapes to show them.
    EXPECT_EQ(lines()[0],
              u"\u309B\uFF37ant to walk, don't turn back.\uFF08要走\uFF0C就别回头\uFF09");
    EXPECT_EQ(lines()[1], u"\u309B\uFF34o love, don't leave.\uFF08要爱\uFF0C就别离开\uFF09 ");
    EXPECT_EQ(lines()[2], u"\u2121 \u3001亲爱旳\uFF0C咱不用海誓山盟\uFF0C只要迩陪着莪到永久\u3002");
    EXPECT_EQ(lines()[3],
              u"\u2121 \u3001亲爱旳\uFF0C咱不怕暴雨狂风\uFF0C只要迩陪着莪到永久\u3002 ");
}

}  // namespace
}  // namespace tessly::couples
