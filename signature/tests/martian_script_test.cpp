// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/martian_script.h"

#include "text/code_page_936.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace tessly::martian {
namespace {

// Walks the whole table by index and checks that both sides of each entry take two bytes in code
// page 936 and that no entry maps a character to itself; the message counts entries from 1.
TEST(MartianTable, EveryKeyAndValueIsOneDoubleByteCharacterOfTheCodePage) {
    for (std::size_t i = 0; i < table().size(); ++i) {
        const units::Pair& e = table()[i];
        EXPECT_EQ(cp936::unitWidth(e.from), 2) << "entry " << i + 1;
        EXPECT_EQ(cp936::unitWidth(e.to), 2) << "entry " << i + 1;
        EXPECT_NE(e.from, e.to) << "entry " << i + 1;
    }
}

// The table is many-to-one: these values are each reached from two or more keys, listed in table
// order. Any new shared value, or a key lost from one, shows up as a map difference.
TEST(MartianTable, SharedValuesServeExactlyTheseKeys) {
    const std::map<char16_t, std::u16string> expected = {
        {u'哋', u"的地"},   {u'莋', u"作做"}, {u'汸', u"方防访"}, {u'炷', u"主住注"},
        {u'尒', u"小尔"},   {u'姠', u"向响"}, {u'汜', u"记纪"},   {u'凊', u"情清"},
        {u'妑', u"把巴"},   {u'泹', u"但担"}, {u'浗', u"求球"},   {u'叒', u"又双"},
        {u'鉽', u"式试"},   {u'臸', u"至致"}, {u'姃', u"证征"},   {u'媾', u"构购"},
        {u'財', u"才财材"}, {u'詶', u"州洲"}, {u'咜', u"它她"},   {u'戶', u"护户"},
        {u'烮', u"列烈"},   {u'潒', u"象像"}, {u'娖', u"足促"},   {u'旣', u"即既"},
        {u'忲', u"太态"},   {u'悢', u"粮良"}, {u'菅', u"馆官"},
    };
    // Keys are appended in table order, so the order inside each expected string follows the
    // table; 的 before 地 agrees with 的 being the first entry.
    std::map<char16_t, std::u16string> keysByValue;
    for (const units::Pair& e : table())
        keysByValue[e.to].push_back(e.from);
    // Drops every value reached by a single key, leaving only the shared ones.
    std::erase_if(keysByValue, [](const auto& kv) { return kv.second.size() < 2; });
    EXPECT_EQ(keysByValue, expected);
}

// Pins entries by position: circled numerals, kana and bopomofo that stand in for characters, and
// pairs given as code points. Entries are counted from 1 in the cases, hence the minus one when
// indexing.
TEST(MartianTable, SymbolsAndLookAlikesSitAtTheirEntries) {
    struct Case {
        const char* name;
        std::size_t entry;  // counted from 1
        char16_t key;
        char16_t value;
    };
    const Case cases[] = {
        {"one, circled", 2, u'一', u'\u2460'},         {"sun, bopomofo", 35, u'日', u'\u3116'},
        {"of, hiragana to", 103, u'之', u'\u3068'},    {"son, hiragana fu", 144, u'子', u'\u3075'},
        {"two, circled", 185, u'二', u'\u2461'},       {"four, circled", 252, u'四', u'\u2463'},
        {"child, katakana ru", 496, u'儿', u'\u30EB'}, {"seven, circled", 576, u'七', u'\u2466'},
        {"market", 22, u'\u5E02', u'\u5DFF'},          {"already", 140, u'\u5DF2', u'\u5DF3'},
        {"mouth", 195, u'\u53E3', u'\u56D7'},          {"bright", 155, u'\u660E', u'\u7700'},
        {"return", 346, u'\u56DE', u'\u518B'},         {"west", 194, u'\u897F', u'\u8980'},
        {"several", 279, u'\u51E0', u'\u51E2'},        {"field", 612, u'\u7530', u'\u7536'},
        {"slice", 574, u'\u7247', u'\u723F'},          {"speech", 620, u'\u8A00', u'\u8A01'},
        {"illness", 516, u'\u75C5', u'\u7592'},        {"eye", 136, u'\u76EE', u'\u6729'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table()[c.entry - 1].from, c.key);
        EXPECT_EQ(table()[c.entry - 1].to, c.value);
    }
    // Fixing both ends of the table alongside the positional cases catches an entry added or
    // dropped at the start or the end.
    EXPECT_EQ(table().front().from, u'的');
    EXPECT_EQ(table().back().from, u'读');
    EXPECT_EQ(table().back().to, u'渎');
}

// 國 is a value, not a key, and 签 is in no entry, so both pass unchanged. The NUL case gives
// explicit lengths because a view built from the literal alone would stop at the first NUL.
TEST(MartianRewrite, RewritesKeysAndLeavesEverythingElse) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"empty", u"", u""},
        {"no key", u"QQ2011", u"QQ2011"},
        {"traditional form is no key", u"國", u"國"},
        {"keys", u"的一国", u"哋①國"},
        {"签 is no key", u"个性签名", u"個悻签洺"},
        {"numerals", u"一二三四五六七八九十", u"①②彡④伍陸⑦仈勼拾"},
        {"keys sharing a value", u"地的", u"哋哋"},
        {"non-bmp characters pass", u"的\U0001F600\U00020000一", u"哋\U0001F600\U00020000①"},
        {"nul and line breaks stay", std::u16string_view(u"人\0\r\n人", 5),
         std::u16string_view(u"亾\0\r\n亾", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rewrite(c.text), c.expected);
    }
}

// Puts every key in its own slot, separated by 'x', and expects every value in the same slot. Each
// entry is checked at a distinct offset, and the separators must come out untouched.
TEST(MartianRewrite, EveryEntryAppliesAtAnyPosition) {
    std::u16string keys;
    std::u16string values;
    for (const units::Pair& e : table()) {
        keys += e.from;
        keys += u'x';
        values += e.to;
        values += u'x';
    }
    EXPECT_EQ(rewrite(keys), values);
}

// Random texts mix plain characters, lone surrogate halves and every key and value. Rewriting
// keeps the length, one unit for one unit. A second rewrite then changes nothing, which can only
// hold if no value is also a key.
TEST(MartianRewrite, RewritingARewriteChangesNothing) {
    std::vector<char16_t> pool = {
        u'a',  u'Z',  u'0',  u' ',      u'\r',    u'\n',
        u'\0', u'签', u'國', u'\xD83D', u'\xDE00'};  // surrogates alone and in pairs
    for (const units::Pair& e : table()) {
        pool.push_back(e.from);
        pool.push_back(e.to);
    }
    // A fixed seed makes the 500 texts the same on every run, so the round number in a failure
    // message finds the text again.
    std::mt19937 rng(20110101);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 64);
    for (int round = 0; round < 500; ++round) {
        std::u16string text;
        for (std::size_t n = length(rng); n > 0; --n)
            text += pool[pick(rng)];
        const std::u16string once = rewrite(text);
        // ASSERT ends the test at the first bad round instead of reporting every later one.
        ASSERT_EQ(once.size(), text.size());
        ASSERT_EQ(rewrite(once), once) << "round " << round;
    }
}

}  // namespace
}  // namespace tessly::martian
