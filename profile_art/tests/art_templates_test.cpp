// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_art/art_templates.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace tessly::art {
namespace {

// One template's expected caption and sizes; total is the line units plus two for each CR LF
// between lines, so the small house gives 8 + 7 + 7 + 2 × 2 = 26.
struct Expected {
    std::u16string_view caption;
    std::size_t total;               // UTF-16 units, CR LF pairs included
    std::vector<std::size_t> lines;  // units of each line
};

// Indexed like kTemplates, so an entry out of place fails on its caption; the progress bar gives
// 13 + 16 + 14 + 4 = 47.
const Expected kExpected[] = {
    {u"小房子", 26, {8, 7, 7}},          {u"文字框", 49, {15, 15, 15}},
    {u"进度条", 47, {13, 16, 14}},       {u"花球字", 109, {22, 26, 26, 29}},
    {u"可爱娃娃", 77, {23, 24, 26}},     {u"俩小人", 30, {8, 9, 9}},
    {u"真的爱你", 93, {22, 22, 22, 21}}, {u"双线框", 49, {15, 15, 15}},
    {u"空心LOVE", 78, {20, 17, 17, 18}}, {u"墙和栅栏", 67, {14, 14, 14, 19}},
};

// The trace counts templates from one, so a failure names the template as it stands on the screen.
TEST(ArtTemplates, EachHasItsLinesAndLengthInScreenOrder) {
    for (std::size_t i = 0; i < kTemplates.size(); ++i) {
        const ArtTemplate& art = kTemplates[i];
        const Expected& want = kExpected[i];
        SCOPED_TRACE(::testing::Message() << "template " << i + 1);
        EXPECT_EQ(art.caption, want.caption);
        std::vector<std::size_t> lengths;
        for (std::u16string_view line : art.lines)
            lengths.push_back(line.size());
        EXPECT_EQ(lengths, want.lines);
        EXPECT_EQ(placed(art).size(), want.total);
    }
}

// Exact text for the three pieces whose edge spaces matter: leading spaces in the house and the
// figures, a trailing space after the bar's last line. The figures' backslash is a single unit.
TEST(ArtTemplates, PlacingJoinsWithCrLfAndKeepsEdgeSpaces) {
    EXPECT_EQ(placed(kTemplates[2]), u"┏━━━━━━━━━━━┓\r\n┃▉▉▉▉▉▉▉▉ 95.9%┃\r\n┗━━━━━━━━━━━┛ ");
    EXPECT_EQ(placed(kTemplates[0]), u" ╱◥██◣⌒╮\r\n ︱田︱田田|\r\n ──────");
    EXPECT_EQ(placed(kTemplates[5]), u"    ●╭○╮\r\n☆ /█∨█\\ ☆\r\n    ∏  ∏ ");
}

TEST(ArtTemplates, TheDetailsThatAreEasyToLose) {
    // The four ideographic spaces of the true-love piece, and only there.
    const ArtTemplate& love = kTemplates[6];
    EXPECT_EQ(love.lines[1][2], u'\u3000');
    EXPECT_EQ(love.lines[1][16], u'\u3000');
    EXPECT_EQ(love.lines[2][3], u'\u3000');
    EXPECT_EQ(love.lines[2][15], u'\u3000');
    EXPECT_EQ(love.lines[1].back(), u' ');
    // Templates are told apart by address, so only template 6 may hold U+3000, exactly four times.
    for (const ArtTemplate& art : kTemplates) {
        const std::u16string text = placed(art);
        const auto ideographic = std::count(text.begin(), text.end(), u'\u3000');
        EXPECT_EQ(ideographic, &art == &love ? 4 : 0);
    }
    // The third double box closes with the character that opens it.
    EXPECT_EQ(kTemplates[7].lines[1], u"╠壞╣ ╠菂╣ ╠彻╠ ╠底╣");
    // The small house: walls U+FE31, an ASCII bar at the end, six U+2500 for the ground.
    EXPECT_EQ(kTemplates[0].lines[1], u" \uFE31田\uFE31田田|");
    EXPECT_EQ(kTemplates[0].lines[2], u" " + std::u16string(6, u'\u2500'));
    // The fence: eighteen U+256C and one space.
    EXPECT_EQ(kTemplates[9].lines[3], std::u16string(18, u'\u256C') + u" ");
}

// Every unit of 0x80 or above in any placed text must appear in one of these two lists; ASCII is
// skipped.
TEST(ArtTemplates, UseOnlyTheirSymbolsAndChineseCharacters) {
    const std::u16string_view symbols =
        u"\u00A4\u2197\u220F\u2228\u2248\u2312\u2500\u2501\u2503\u250A\u250F\u2513\u2517\u251B"
        u"\u2523\u252B\u2533\u253B\u2550\u2551\u2554\u2557\u255A\u255D\u2560\u2563\u2566\u2569"
        u"\u256C\u256D\u256E\u256F\u2570\u2571\u2572\u2585\u2588\u2589\u25CB\u25CE\u25CF\u25E2"
        u"\u25E3\u25E4\u25E5\u2605\u2606\u32A3\uFE31\uFE36\uFE3D\uFE3E\u3000";
    const std::u16string_view chinese = u"田我很喜欢你該怎麼忘記妳眞的愛壞菂彻底";
    for (const ArtTemplate& art : kTemplates) {
        for (char16_t c : placed(art)) {
            if (c < 0x80)
                continue;
            EXPECT_TRUE(symbols.find(c) != symbols.npos || chinese.find(c) != chinese.npos)
                << "unexpected U+" << std::hex << static_cast<int>(c);
        }
    }
}

}  // namespace
}  // namespace tessly::art
