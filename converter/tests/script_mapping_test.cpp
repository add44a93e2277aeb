// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_mapping.h"

#include "converter/word_by_word.h"
#include "text/code_page_936.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessly {
namespace {

using enum script::Direction;

using Mapping = std::u16string (*)(std::u16string_view, script::Direction);

// A mapping under test, with the name that SCOPED_TRACE puts in front of each of its failures.
struct NamedMapping {
    const char* name;
    Mapping map;
};

// Every rule of the one-for-one layout holds for the table alone and for the word-aware mapping.
constexpr NamedMapping kMappings[] = {{"script::map", script::map},
                                      {"script::mapByTable", script::mapByTable}};

// Each case runs through both mappings. Besides matching the expected text, the answer must take
// as many code page 936 bytes as the input.
TEST(MapScript, Examples) {
    struct Case {
        const char* name;
        std::u16string_view text;
        script::Direction direction;
        std::u16string_view expected;
    };
    // Cases holding a NUL give their length explicitly. A view built from the literal alone would
    // end at the first NUL, and the text after it would go untested.
    const Case cases[] = {
        {"empty", u"", ToTraditional, u""},
        {"no chinese, line breaks kept", u"QQ 2011!\r\nHi\t~", ToTraditional, u"QQ 2011!\r\nHi\t~"},
        {"no chinese, to simplified", u"a\r\nb", ToSimplified, u"a\r\nb"},
        {"to traditional", u"国语", ToTraditional, u"國語"},
        {"to simplified", u"簡體", ToSimplified, u"简体"},
        {"taiwan form", u"为众里", ToTraditional, u"為眾裡"},
        {"mixed", u"QQ个人资料：我的国家 2011", ToTraditional, u"QQ個人資料：我的國家 2011"},
        {"mixed back", u"QQ個人資料：我的國家 2011", ToSimplified, u"QQ个人资料：我的国家 2011"},
        {"no counterpart, kept", u"我你他", ToTraditional, u"我你他"},
        {"text after a nul is mapped", std::u16string_view(u"国\0语", 3), ToTraditional,
         std::u16string_view(u"國\0語", 3)},
        {"text after a nul, to simplified", std::u16string_view(u"\0體\0", 3), ToSimplified,
         std::u16string_view(u"\0体\0", 3)},
    };
    for (const NamedMapping& mapping : kMappings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mapping.name) + ": " + c.name);
            const std::u16string result = mapping.map(c.text, c.direction);
            EXPECT_EQ(result, c.expected);
            // Equal byte length is the layout rule: a double-byte character may only be replaced
            // by another double-byte one.
            EXPECT_EQ(cp936::byteLength(result), cp936::byteLength(c.text));
        }
    }
}

// Random text of everything a text box may hold: ASCII, NULs, characters of the whole BMP (held
// or not by the code page), surrogate pairs and lone surrogates.
std::u16string randomText(std::mt19937& rng) {
    // Each unit's kind is drawn with equal odds: ASCII, NUL, any BMP unit, a surrogate pair, a
    // lone surrogate half, or a common ideograph. Lengths start at 0, so the empty text occurs
    // too.
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<unsigned> ascii(0, 0x7F);
    std::uniform_int_distribution<unsigned> bmp(0, 0xFFFF);
    std::uniform_int_distribution<unsigned> cjk(0x4E00, 0x9FA5);
    std::uniform_int_distribution<unsigned> high(0xD800, 0xDBFF);
    std::uniform_int_distribution<unsigned> low(0xDC00, 0xDFFF);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::u16string text;
    for (std::size_t n = length(rng); n > 0; --n) {
        switch (kind(rng)) {
            case 0:
                text += static_cast<char16_t>(ascii(rng));
                break;
            case 1:
                text += u'\0';
                break;
            case 2:
                text += static_cast<char16_t>(bmp(rng));
                break;
            case 3:
                text += static_cast<char16_t>(high(rng));
                text += static_cast<char16_t>(low(rng));
                break;
            case 4:
                // A lone half is high or low with equal odds, so both an unpaired lead and an
                // unpaired trail appear.
                text += static_cast<char16_t>(rng() % 2 ? high(rng) : low(rng));
                break;
            default:
                text += static_cast<char16_t>(cjk(rng));
        }
    }
    return text;
}

void expectLayoutKeptOnRandomText(Mapping map) {
    // The fixed seed gives each mapping the same 2000 texts, each converted both ways.
    std::mt19937 rng(936);
    for (int round = 0; round < 2000; ++round) {
        const std::u16string text = randomText(rng);
        for (script::Direction direction : {ToTraditional, ToSimplified}) {
            const std::u16string result = map(text, direction);
            // Equal size means no unit was inserted or removed, surrogates included. So unit i of
            // the answer is always what became of unit i of the text.
            ASSERT_EQ(result.size(), text.size()) << "round " << round;
            for (std::size_t i = 0; i < result.size(); ++i) {
                const int width = cp936::unitWidth(text[i]);
                ASSERT_EQ(cp936::unitWidth(result[i]), width) << "round " << round << " at " << i;
                // Only units of width 2 may change, and only into another of width 2. Single-byte
                // units, and units the code page lacks (width 0), must come back as they were.
                if (width != 2) {
                    ASSERT_EQ(result[i], text[i]) << "round " << round << " at " << i;
                }
            }
            // The byte length follows from the per-unit widths. It is checked here in the same
            // terms as the fixed examples.
            ASSERT_EQ(cp936::byteLength(result), cp936::byteLength(text)) << "round " << round;
        }
    }
}

TEST(MapScript, KeepsTheNarrowFormsLayoutOnAnyText) {
    // Both mappings, the table alone and the word-aware one, must keep the layout on the same
    // random texts.
    for (const NamedMapping& mapping : kMappings) {
        SCOPED_TRACE(mapping.name);
        expectLayoutKeptOnRandomText(mapping.map);
    }
}

// Characters whose way to traditional and back ends elsewhere: the traditional side merges them
// with another character, or has no simplified form of its own.
struct RoundTrip {
    // The starting character, the table's traditional form of it, and the simplified form that
    // traditional form maps back to. reason is printed beside any mismatch.
    char16_t simplified;
    char16_t traditional;
    char16_t back;
    const char* reason;
};

// The three reasons a character may fail to come back as itself, printed with a failure so the
// entry can be judged.
constexpr const char* kOldForm = "old traditional form; its Taiwan form simplifies normally";
constexpr const char* kVariant = "variant joined to the standard form, which has no other script";
constexpr const char* kMerged = "variant simplified form; comes back as the standard one";

// Looked up by the simplified character in the test below. Where back equals traditional (喫 → 吃 →
// 吃), the traditional side has no simplified form of its own.
constexpr RoundTrip kRoundTripExceptions[] = {
    {u'僞', u'偽', u'伪', kOldForm}, {u'啓', u'啟', u'启', kOldForm},
    {u'嫺', u'嫻', u'娴', kOldForm}, {u'嬀', u'媯', u'妫', kOldForm},
    {u'潙', u'溈', u'沩', kOldForm}, {u'爲', u'為', u'为', kOldForm},
    {u'衆', u'眾', u'众', kOldForm}, {u'裏', u'裡', u'里', kOldForm},
    {u'鉢', u'缽', u'钵', kOldForm}, {u'鍼', u'針', u'针', kOldForm},
    {u'鮎', u'鯰', u'鲇', kOldForm}, {u'麪', u'麵', u'面', kOldForm},
    {u'齶', u'顎', u'腭', kOldForm}, {u'蔘', u'參', u'参', kOldForm},
    {u'繮', u'韁', u'缰', kOldForm}, {u'喫', u'吃', u'吃', kVariant},
    {u'峯', u'峰', u'峰', kVariant}, {u'牀', u'床', u'床', kVariant},
    {u'癡', u'痴', u'痴', kVariant}, {u'皁', u'皂', u'皂', kVariant},
    {u'祕', u'秘', u'秘', kVariant}, {u'竈', u'灶', u'灶', kVariant},
    {u'糉', u'粽', u'粽', kVariant}, {u'纔', u'才', u'才', kVariant},
    {u'羣', u'群', u'群', kVariant}, {u'脣', u'唇', u'唇', kVariant},
    {u'覈', u'核', u'核', kVariant}, {u'蔿', u'蒍', u'蒍', kVariant},
    {u'昵', u'暱', u'暱', kVariant}, {u'縆', u'緪', u'緪', kVariant},
    {u'侭', u'儘', u'尽', kMerged},  {u'渖', u'瀋', u'沈', kMerged},
    {u'稆', u'穭', u'穞', kMerged},  {u'缐', u'線', u'线', kMerged},
    {u'讬', u'託', u'托', kMerged},  {u'谘', u'諮', u'咨', kMerged},
    {u'钜', u'鉅', u'巨', kMerged},  {u'锺', u'鍾', u'钟', kMerged},
    {u'镟', u'鏇', u'旋', kMerged},  {u'颚', u'顎', u'腭', kMerged},
    {u'馀', u'餘', u'余', kMerged},  {u'鲶', u'鯰', u'鲇', kMerged},
    {u'麹', u'麴', u'曲', kMerged},  {u'麺', u'麵', u'面', kMerged},
    {u'麽', u'麼', u'么', kMerged},  {u'緼', u'縕', u'缊', kMerged},
    {u'藴', u'蘊', u'蕴', kMerged},  {u'輼', u'轀', u'辒', kMerged},
    {u'醖', u'醞', u'酝', kMerged},
};

// Every BMP unit of width 2 is sent to traditional and, if it changed, back again. One that does
// not return as itself must match an entry's traditional and back forms exactly.
TEST(MapScriptByTable, ToTraditionalAndBackReturnsEveryCharacterButTheKnownMerges) {
    std::map<char16_t, const RoundTrip*> allowed;
    for (const RoundTrip& r : kRoundTripExceptions)
        allowed[r.simplified] = &r;
    std::size_t changed = 0;
    // The counter is unsigned so that 0xFFFF is included and the loop still ends. A char16_t
    // counter would wrap to 0 and never stop.
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const std::u16string c(1, static_cast<char16_t>(u));
        if (cp936::unitWidth(c[0]) != 2)
            continue;
        const std::u16string traditional = script::mapByTable(c, ToTraditional);
        if (traditional == c)
            continue;
        ++changed;
        const std::u16string back = script::mapByTable(traditional, ToSimplified);
        if (back == c)
            continue;
        const auto exception = allowed.find(c[0]);
        if (exception == allowed.end()) {
            // A unit missing from the list fails here and skips the entry checks.
            ADD_FAILURE() << "U+" << std::hex << u << " comes back as U+" << unsigned{back[0]};
            continue;
        }
        EXPECT_EQ(traditional[0], exception->second->traditional) << exception->second->reason;
        EXPECT_EQ(back[0], exception->second->back) << exception->second->reason;
        // Erasing each entry that is met leaves in the map only the exceptions that no longer
        // happen. They are reported after the loop, so the list cannot go stale.
        allowed.erase(exception);
    }
    // A floor on changed characters, so a table that mapped almost nothing cannot pass.
    EXPECT_GT(changed, 2500u);
    for (const auto& [simplified, r] : allowed)
        ADD_FAILURE() << "U+" << std::hex << unsigned{simplified} << " now round-trips; drop it";
}

// Words with the table's answer and the right one, as OpenCC's own conversion writes them (opencc
// -c s2tw.json / tw2s.json): where the two differ, a character's counterpart depends on its word.
struct Word {
    // byTable is the table's answer alone and expected is OpenCC's. Rows where the two agree (后来 →
    // 後來) check that the word path does not spoil what the table already gets right.
    const char* name;
    std::u16string_view text;
    script::Direction direction;
    std::u16string_view byTable;
    std::u16string_view expected;
};

constexpr Word kWords[] = {
    {"头发", u"头发", ToTraditional, u"頭發", u"頭髮"},
    {"理发", u"理发", ToTraditional, u"理發", u"理髮"},
    {"公里", u"公里", ToTraditional, u"公裡", u"公里"},
    {"台风", u"台风", ToTraditional, u"臺風", u"颱風"},
    {"干杯", u"干杯", ToTraditional, u"幹杯", u"乾杯"},
    {"干净", u"干净", ToTraditional, u"幹淨", u"乾淨"},
    {"签名", u"签名", ToTraditional, u"籤名", u"簽名"},
    {"面条", u"面条", ToTraditional, u"面條", u"麵條"},
    {"皇后", u"皇后", ToTraditional, u"皇後", u"皇后"},
    {"一只", u"一只", ToTraditional, u"一只", u"一隻"},
    {"关系", u"关系", ToTraditional, u"關系", u"關係"},
    {"钟表", u"钟表", ToTraditional, u"鍾表", u"鐘錶"},
    {"周末", u"周末", ToTraditional, u"周末", u"週末"},
    {"制造", u"制造", ToTraditional, u"制造", u"製造"},
    {"后来", u"后来", ToTraditional, u"後來", u"後來"},
    {"里面", u"里面", ToTraditional, u"裡面", u"裡面"},
    {"著名", u"著名", ToSimplified, u"着名", u"著名"},
    {"瞭解", u"瞭解", ToSimplified, u"瞭解", u"了解"},
    {"乾隆", u"乾隆", ToSimplified, u"干隆", u"乾隆"},
    {"藉口", u"藉口", ToSimplified, u"藉口", u"借口"},
    {"後來", u"後來", ToSimplified, u"后来", u"后来"},
    {"裡面", u"裡面", ToSimplified, u"里面", u"里面"},
    {"頭髮", u"頭髮", ToSimplified, u"头发", u"头发"},
    {"乾杯", u"乾杯", ToSimplified, u"干杯", u"干杯"},
};

// Characters the code page cannot hold have no counterpart: each stays where it is, and the words
// around it are still read as words.
TEST(MapScript, KeepsCharactersOutsideTheCodePageInPlace) {
    // Two lone halves between ideographs, given as separate units and passed with an explicit
    // length of 4.
    const char16_t lone[] = {u'头', 0xD800, u'发', 0xDC00};
    const Word cases[] = {
        {"emoji and Hangul", u"头发\U0001F600한글", ToTraditional, u"頭發\U0001F600한글",
         u"頭髮\U0001F600한글"},
        {"back", u"頭髮\U0001F600한글", ToSimplified, u"头发\U0001F600한글", u"头发\U0001F600한글"},
        {"inside a word", u"头\U0001F600发", ToTraditional, u"頭\U0001F600發", u"頭\U0001F600發"},
        {"kana extension and a byte-order mark", u"\uFEFF干杯\u31F0", ToTraditional,
         u"\uFEFF幹杯\u31F0", u"\uFEFF乾杯\u31F0"},
        {"outside the BMP", u"\U00020BB7头发\U0002A6A5", ToTraditional, u"\U00020BB7頭發\U0002A6A5",
         u"\U00020BB7頭髮\U0002A6A5"},
        {"lone surrogates", std::u16string_view(lone, 4), ToTraditional, u"頭\xD800發\xDC00",
         u"頭\xD800發\xDC00"},
        {"alone", u"\U0001F600\u3400", ToSimplified, u"\U0001F600\u3400", u"\U0001F600\u3400"},
    };
    // The loop walks code units, so each character outside the BMP is checked as its two surrogate
    // halves, and each half must have width 0 too.
    for (const char16_t unit :
         std::u16string_view(u"\U0001F600한글\uFEFF\u31F0\U00020BB7\U0002A6A5\u3400"))
        ASSERT_EQ(cp936::unitWidth(unit), 0) << "the fixture needs characters GBK lacks";
    for (const Word& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(script::mapByTable(c.text, c.direction), c.byTable);
        // Without a built-in converter, script::map must equal the table's answer; with one, it
        // must give OpenCC's.
        const bool words = script::compiledWordByWord() != nullptr;
        EXPECT_EQ(script::map(c.text, c.direction), words ? c.expected : c.byTable);
    }
}

TEST(MapScript, ChoosesCounterpartsByTheWord) {
    if (script::compiledWordByWord() == nullptr)
        GTEST_SKIP() << "built without OpenCC: script::map is the table alone";
    // Both answers are checked for each word, so a row fails if either the table or the word
    // conversion changes.
    for (const Word& w : kWords) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(script::mapByTable(w.text, w.direction), w.byTable);
        EXPECT_EQ(script::map(w.text, w.direction), w.expected);
    }
}

TEST(MapScript, ChoosesByTheWordBetweenSingleByteCharactersAndUnheldOnes) {
    if (script::compiledWordByWord() == nullptr)
        GTEST_SKIP() << "built without OpenCC: script::map is the table alone";
    // The length is given because of the NUL: 2 (QQ) + 2 + 1 (NUL) + 2 + 2 (the emoji's surrogate
    // pair) + 2 + 3 (! CR LF) + 4 = 18 units.
    const std::u16string_view text(u"QQ头发\0理发\U0001F600干杯!\r\n后来台风", 18);
    EXPECT_EQ(script::map(text, ToTraditional),
              std::u16string_view(u"QQ頭髮\0理髮\U0001F600乾杯!\r\n後來颱風", 18));
}

// The built-in converter, not telling where its answer moved the text: script::mapWith lines the
// answer up by itself.
class Untold final : public script::WordByWord {
  public:
    // Answers with exactly the built-in converter's text. A run through it therefore differs from
    // script::map only in how the answer gets lined up with the text.
    std::u16string convert(std::u16string_view text, script::Direction direction) override {
        return script::compiledWordByWord()->convert(text, direction);
    }
};

TEST(MapScript, WhatTheConverterTellsOfItsAnswerChangesNothing) {
    if (script::compiledWordByWord() == nullptr)
        GTEST_SKIP() << "built without OpenCC: script::map is the table alone";
    // The simplified forms of 輗, 軏, 鮀 and 絺 lie outside the BMP, and so does the traditional
    // form of 毶: their pieces grow by a unit. That of 鹮 is not in the code page.
    std::u16string answer;
    std::vector<phrases::Piece> moved;
    // 輗 at index 3 becomes a surrogate pair, so its piece covers text [3,4) and output [3,5). 鮀 at
    // index 8 is then written one unit later; its piece ends at output 11 instead of 10.
    ASSERT_TRUE(script::compiledWordByWord()->convertTelling(u"大车无輗\n头发祝鮀", ToSimplified,
                                                             answer, moved));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(std::vector({moved[0].textStart, moved[0].textEnd, moved[0].outStart, moved[0].outEnd,
                           moved[1].textStart, moved[1].outEnd}),
              std::vector<std::size_t>({3, 4, 3, 5, 8, 11}));
    // Cleared so that the size check below counts only the second call's pieces.
    moved.clear();
    ASSERT_TRUE(
        script::compiledWordByWord()->convertTelling(u"头发毶朱鹮", ToTraditional, answer, moved));
    // 毶 at text [2,3) takes output [2,4). The next piece starts at text 3 and ends at output 6,
    // shifted by that one unit. 头发 changes its characters but not its length, and it is not among
    // the pieces.
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(std::vector({moved[0].textStart, moved[0].textEnd, moved[0].outStart, moved[0].outEnd,
                           moved[1].textStart, moved[1].outEnd}),
              std::vector<std::size_t>({2, 3, 2, 4, 3, 6}));
    // Those words among text of every other kind, lines of every length, both ways; among them
    // keys that hold a character the code page lacks (复𫗧, 团𪢮, 䀥), which the converter must not
    // read.
    const std::u16string_view pieces[] = {u"大车无輗，小车无軏",
                                          u"祝鮀",
                                          u"袗絺绤",
                                          u"头发",
                                          u"干杯",
                                          u"後來颱風",
                                          u"\r\n",
                                          u"\n",
                                          u"\n\n",
                                          u"\U0001F600",
                                          u"\u3400",
                                          u"QQ 2011",
                                          u"。",
                                          u"\xD800",
                                          std::u16string_view(u"\0", 1),
                                          u"理髮",
                                          u"簽名-颱風",
                                          u"鬆",
                                          u"乾",
                                          u"毶",
                                          u"朱鹮",
                                          u"鲃",
                                          u"复\U0002B5E7",
                                          u"团\U0002A8AE",
                                          u"\u4025"};
    // Up to 59 pieces per text, 400 texts, each both ways. The converter's own account
    // (script::map), lining up alone (Untold) and the in-place form must all give one answer.
    std::minstd_rand random(936);
    Untold untold;
    for (int round = 0; round < 400; ++round) {
        std::u16string text;
        for (std::size_t n = random() % 60; n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        for (const script::Direction direction : {ToTraditional, ToSimplified}) {
            const std::u16string expected = script::mapWith(&untold, text, direction);
            ASSERT_EQ(script::map(text, direction), expected) << "round " << round;
            std::u16string inPlace = text;
            script::mapInPlace(script::compiledWordByWord(), inPlace, direction);
            ASSERT_EQ(inPlace, expected) << "round " << round;
        }
    }
}

// A word-by-word conversion that gives fixed answers and records what it was asked.
class FakePhrases final : public script::WordByWord {
  public:
    explicit FakePhrases(std::function<std::u16string(std::u16string_view)> answer)
        : answer_(std::move(answer)) {}

    // Records the exact text the mapping passes on before answering, so tests can check what the
    // converter was asked.
    std::u16string convert(std::u16string_view text, script::Direction) override {
        asked.emplace_back(text);
        return answer_(text);
    }

    std::vector<std::u16string> asked;

  private:
    std::function<std::u16string(std::u16string_view)> answer_;
};

// The fake gives one fixed answer whatever it is asked. A run of ideographs keeps the converter's
// characters only where the answer has a run of the same length in the same place; elsewhere the
// table's characters are used.
TEST(MapScriptWith, TakesTheConvertersCharactersWhereTheyLineUpAndTheTablesElsewhere) {
    ASSERT_EQ(cp936::unitWidth(u'\u3400'), 0) << "the fixture needs a character GBK lacks";
    const std::u16string_view text = u"头发 理发 干杯\r\n签名-台风";
    struct Case {
        const char* name;
        std::u16string_view answer;
        std::u16string_view expected;
    };
    // A longer first run (頭髮髮 for 头发) loses only that run. A wrong single-byte character (_ for a
    // space) loses the rest of its line. A lost line break or an empty answer loses everything, so
    // every run falls back to the table.
    const Case cases[] = {
        {"all lined up", u"頭髮 理髮 乾杯\r\n簽名-颱風", u"頭髮 理髮 乾杯\r\n簽名-颱風"},
        {"a longer run keeps the table there", u"頭髮髮 理髮 乾杯\r\n簽名-颱風",
         u"頭發 理髮 乾杯\r\n簽名-颱風"},
        {"a shorter run keeps the table there", u"頭髮 理髮 乾\r\n簽名-颱風",
         u"頭髮 理髮 幹杯\r\n簽名-颱風"},
        {"another single-byte character: the rest of the line", u"頭髮_理髮 乾杯\r\n簽名-颱風",
         u"頭髮 理發 幹杯\r\n簽名-颱風"},
        {"a line break lost: everything", u"頭髮 理髮 乾杯\r簽名-颱風",
         u"頭發 理發 幹杯\r\n籤名-臺風"},
        {"outside the BMP", u"頭\U00020000 理髮 乾杯\r\n簽名-颱風", u"頭發 理髮 乾杯\r\n簽名-颱風"},
        {"not held by the code page", u"頭\u3400 理髮 乾杯\r\n簽名-颱風",
         u"頭發 理髮 乾杯\r\n簽名-颱風"},
        {"a single-byte character for a double-byte one", u"頭x 理髮 乾杯\r\n簽名-颱風",
         u"頭發 理發 幹杯\r\n簽名-颱風"},
        {"a lone surrogate", u"頭\xD800 理髮 乾杯\r\n簽名-颱風", u"頭發 理髮 乾杯\r\n簽名-颱風"},
        {"in place up to the last line", u"頭髮 理髮 乾杯\r\n簽名_颱風",
         u"頭髮 理髮 乾杯\r\n簽名-臺風"},
        {"in place up to the last character", u"頭髮 理髮 乾杯\r\n簽名-颱x",
         u"頭髮 理髮 乾杯\r\n簽名-臺風"},
        {"nothing", u"", u"頭發 理發 幹杯\r\n籤名-臺風"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda captures the case by reference, so each fake answers with that case's text.
        FakePhrases phrases([&](std::u16string_view) { return std::u16string(c.answer); });
        const std::u16string result = script::mapWith(&phrases, text, ToTraditional);
        EXPECT_EQ(result, c.expected);
        // Whatever the converter answers, the result keeps the text's byte length.
        EXPECT_EQ(cp936::byteLength(result), cp936::byteLength(text));
    }
}

// The table's answer for a line, then one of the ways a word-by-word answer can differ from it:
// a counterpart that is not an ideograph, a run grown by one character, a single-byte character
// for the last one, the last one dropped.
std::u16string distortedAnswer(std::u16string_view line, int kind) {
    // Each distortion touches a single place, so the mapping's fallback stays confined to the run
    // or line it hits. Kinds 2 to 4 leave an empty line alone.
    std::u16string answer = script::mapByTable(line, ToTraditional);
    switch (kind) {
        case 1:
            std::ranges::replace(answer, u'，', u'、');
            break;
        case 2:
            if (!answer.empty())
                answer.insert(1, 1, u'髮');
            break;
        case 3:
            if (!answer.empty())
                answer.back() = u'x';
            break;
        case 4:
            if (!answer.empty())
                answer.pop_back();
            break;
        default:
            break;
    }
    return answer;
}

// Some hundred lines of up to a few hundred characters each: Chinese with and without a
// counterpart, double-byte punctuation, ASCII, CR, a character the code page lacks and one outside
// the BMP.
std::vector<std::u16string> mixedLines() {
    const std::u16string_view pieces[] = {
        u"头", u"发", u"干", u"杯", u"后", u"台", u"风", u"中", u"国",     u"，",
        u"。", u"a",  u" ",  u"-",  u"\r", u"理", u"签", u"名", u"\u3400", u"\U0001F600"};
    // The fixed seed makes the 120 lines the same on every run. A line grows by whole pieces until
    // it reaches a length below 300, so the emoji can overshoot by one unit, and a drawn length of
    // 0 gives an empty line.
    std::minstd_rand random(21);
    std::vector<std::u16string> lines(120);
    for (std::u16string& line : lines) {
        const std::size_t length = random() % 300;
        while (line.size() < length)
            line += pieces[random() % std::size(pieces)];
    }
    return lines;
}

// The fake splits what it is asked at each newline and picks each line's distortion from that
// line's length. A line therefore gets the same distortion whether asked alone or inside the long
// text, and the long text must map to its lines mapped one by one.
TEST(MapScriptWith, MapsEachLineOfALongTextAsItWouldAlone) {
    struct Case {
        const char* name;
        int (*kindOf)(std::u16string_view line);
    };
    // The first case alternates kinds 0 and 1, the second uses all five kinds, and the third drops
    // the last unit of every line whose length is not a multiple of 7.
    const Case cases[] = {
        {"every line in step", [](std::u16string_view line) { return int(line.size() % 2); }},
        {"lines out of step among them",
         [](std::u16string_view line) { return int(line.size() % 5); }},
        {"most lines out of step",
         [](std::u16string_view line) { return line.size() % 7 == 0 ? 0 : 4; }},
    };
    const std::vector<std::u16string> lines = mixedLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePhrases phrases([&](std::u16string_view text) {
            std::u16string answer;
            for (std::size_t pos = 0;;) {
                // find gives npos after the last newline, and min turns it into the text's end. So
                // the last line, which has no newline after it, is handled too.
                const std::size_t end = std::min(text.find(u'\n', pos), text.size());
                const std::u16string_view line = text.substr(pos, end - pos);
                answer += distortedAnswer(line, c.kindOf(line));
                if (end == text.size())
                    return answer;
                answer += u'\n';
                pos = end + 1;
            }
        });
        // With a character the code page lacks the converter reads a stand-in text; without, the
        // text itself.
        std::vector<std::u16string> heldOnly = lines;
        for (std::u16string& line : heldOnly)
            std::erase(line, u'\u3400');
        // as_const makes the second pointer const, so both pointers fit in one initializer list.
        for (const std::vector<std::u16string>* variant : {&lines, &std::as_const(heldOnly)}) {
            std::u16string text;
            std::u16string expected;
            for (const std::u16string& line : *variant) {
                text += line + u'\n';
                expected += script::mapWith(&phrases, line, ToTraditional) + u'\n';
            }
            EXPECT_EQ(script::mapWith(&phrases, text, ToTraditional), expected);
            std::u16string inPlace = text;
            // Mapping in place must give the same lines as mapping into a new string.
            script::mapInPlace(&phrases, inPlace, ToTraditional);
            EXPECT_EQ(inPlace, expected);
        }
    }
}

TEST(MapScriptWith, FallsBackToTheTableWhenTheConverterFailsAndSaysSo) {
    // Exceptions thrown by the converter, out of memory included, are caught and give the table's
    // answer. The table fallback is reported through the last argument.
    FakePhrases noMemory([](std::u16string_view) -> std::u16string { throw std::bad_alloc(); });
    FakePhrases failing(
        [](std::u16string_view) -> std::u16string { throw std::runtime_error("cannot convert"); });
    FakePhrases working([](std::u16string_view) { return std::u16string(u"頭髮 乾杯"); });
    struct Case {
        const char* name;
        script::WordByWord* phrases;
        std::u16string_view text;
        std::u16string_view expected;
        script::Mapping how;
    };
    // Text without Chinese reports WordByWord even with no converter or a failing one, because the
    // converter is never asked.
    const Case cases[] = {
        {"no memory", &noMemory, u"头发 干杯", u"頭發 幹杯", script::Mapping::TableAlone},
        {"a failure", &failing, u"头发 干杯", u"頭發 幹杯", script::Mapping::TableAlone},
        {"no converter", nullptr, u"头发 干杯", u"頭發 幹杯", script::Mapping::TableAlone},
        {"no converter, no Chinese", nullptr, u"QQ 2011\U0001F600", u"QQ 2011\U0001F600",
         script::Mapping::WordByWord},
        {"a failing one, no Chinese", &failing, u"QQ 2011", u"QQ 2011",
         script::Mapping::WordByWord},
        {"a working one", &working, u"头发 干杯", u"頭髮 乾杯", script::Mapping::WordByWord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // how starts at the opposite of the expected value, so the check proves that mapWith wrote
        // it.
        script::Mapping how = c.how == script::Mapping::TableAlone ? script::Mapping::WordByWord
                                                                   : script::Mapping::TableAlone;
        EXPECT_EQ(script::mapWith(c.phrases, c.text, ToTraditional, &how), c.expected);
        EXPECT_EQ(how, c.how);
    }
}

TEST(MapScriptWith, AsksTheConverterOnlyForChineseAndNeverWithANul) {
    FakePhrases phrases([](std::u16string_view text) { return std::u16string(text); });
    // With no Chinese in the text, the converter is never asked, whatever else the text holds
    // (NUL, CR LF, an emoji).
    script::mapWith(&phrases, std::u16string_view(u"QQ\0 2011\r\n\U0001F600", 12), ToTraditional);
    EXPECT_TRUE(phrases.asked.empty());
    script::mapWith(&phrases, std::u16string_view(u"头\0发\U0001F600", 5), ToSimplified);
    // One question for the whole text, five units long like the input. The NUL reaches the
    // converter as a newline, and the emoji's two units reach it as two question marks.
    EXPECT_EQ(phrases.asked, std::vector<std::u16string>{u"头\n发??"});
}

}  // namespace
}  // namespace tessly
