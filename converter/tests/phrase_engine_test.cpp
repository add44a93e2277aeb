// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in word-by-word conversion against OpenCC's own (libopencc with s2tw.json and
// tw2s.json) on real Chinese text from Debian packages and on random splices of it: the answers
// must be identical, character for character.
#include "converter/phrase_engine.h"
#include "converter/phrase_compiler.h"
#include "converter/word_by_word.h"

#include <gtest/gtest.h>
#include <opencc/SimpleConverter.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace tessly {
namespace {

using enum script::Direction;

struct Direction {
    const char* config;
    script::Direction direction;
};

constexpr Direction kDirections[] = {{"s2tw.json", ToTraditional}, {"tw2s.json", ToSimplified}};

const opencc::SimpleConverter& opencc(const Direction& d) {
    static const opencc::SimpleConverter toTraditional(TESSLY_OPENCC_DATA_DIR "/s2tw.json");
    static const opencc::SimpleConverter toSimplified(TESSLY_OPENCC_DATA_DIR "/tw2s.json");
    return d.direction == ToTraditional ? toTraditional : toSimplified;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool hasChinese(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t u) { return u >= 0x4E00 && u <= 0x9FFF; });
}

// The first line where the two answers part, for the failure message.
std::string firstDifference(const std::string& mine, const std::string& expected) {
    const auto [a, b] = std::ranges::mismatch(mine, expected);
    const std::size_t at = static_cast<std::size_t>(a - mine.begin());
    const std::size_t start = mine.rfind('\n', at) == std::string::npos ? 0 : mine.rfind('\n', at);
    return "ours: " + mine.substr(start, mine.find('\n', at) - start) +
           "\nOpenCC: " + expected.substr(start, expected.find('\n', at) - start);
}

// Converts the text both ways and compares; returns how many Chinese characters it held.
std::size_t expectSameAsOpencc(const std::u16string& text, const std::string& what) {
    const std::string utf8 = utf8::encode(text);
    for (const Direction& d : kDirections) {
        SCOPED_TRACE(std::string(what) + ", " + d.config);
        const std::string mine =
            utf8::encode(script::compiledWordByWord()->convert(text, d.direction));
        const std::string expected = opencc(d).Convert(utf8);
        if (mine != expected)
            ADD_FAILURE() << firstDifference(mine, expected);
    }
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char16_t u) { return u >= 0x4E00 && u <= 0x9FFF; }));
}

// Debian's fortunes-zh (modern prose, Tang and Song poems), each file whole.
std::vector<std::pair<std::string, std::u16string>> fortunes() {
    std::vector<std::pair<std::string, std::u16string>> texts;
    for (const char* name : {"chinese", "tang300", "song100"}) {
        const std::filesystem::path path =
            std::filesystem::path("/usr/share/games/fortunes") / name;
        if (std::filesystem::exists(path))
            texts.emplace_back(path.string(), utf8::decode(readFile(path)).value());
    }
    return texts;
}

// The simplified and traditional message catalogues of packages every Debian system has: their
// translated messages (NUL-separated UTF-8 in the .mo file), one a line.
std::vector<std::pair<std::string, std::u16string>> catalogues() {
    std::vector<std::pair<std::string, std::u16string>> texts;
    for (const char* package :
         {"coreutils", "bash", "dpkg", "apt", "grep", "findutils", "diffutils", "tar", "sed"}) {
        for (const char* language : {"zh_CN", "zh_TW"}) {
            const std::filesystem::path path = std::filesystem::path("/usr/share/locale") /
                                               language / "LC_MESSAGES" /
                                               (std::string(package) + ".mo");
            std::u16string text;
            std::istringstream pieces(readFile(path));
            for (std::string piece; std::getline(pieces, piece, '\0');) {
                const auto decoded = utf8::decode(piece);
                if (decoded && hasChinese(*decoded))
                    text += *decoded + u"\n";
            }
            if (!text.empty())
                texts.emplace_back(path.string(), std::move(text));
        }
    }
    return texts;
}

TEST(PhraseEngine, ConvertsRealTextExactlyAsOpenCCDoes) {
    ASSERT_NE(script::compiledWordByWord(), nullptr);
    const auto prose = fortunes();
    if (prose.empty())
        GTEST_SKIP() << "fortunes-zh is not installed";
    std::size_t chinese = 0;
    for (const auto& [name, text] : prose)
        chinese += expectSameAsOpencc(text, name);
    EXPECT_GT(chinese, 300000u);
    std::size_t catalogued = 0;
    for (const auto& [name, text] : catalogues())
        catalogued += expectSameAsOpencc(text, name);
    EXPECT_GT(catalogued, 10000u) << "the message catalogues of coreutils, bash, dpkg ... are gone";
}

// Real text cut at random places and joined in random order puts words against unusual
// neighbours, ends segments mid-word and starts them with anything; some pieces carry ASCII,
// characters outside the BMP or outside the code page.
TEST(PhraseEngine, ConvertsRandomSplicesOfRealTextExactlyAsOpenCCDoes) {
    const auto prose = fortunes();
    if (prose.empty())
        GTEST_SKIP() << "fortunes-zh is not installed";
    const std::u16string& source = prose.front().second;
    const std::u16string extras[] = {u"QQ", u" ", u"\n", u"\U00020000", u"\u3400", u"𠮷", u"，"};
    std::mt19937 rng(936);
    std::uniform_int_distribution<std::size_t> start(0, source.size() - 16);
    std::uniform_int_distribution<std::size_t> length(1, 12);
    std::uniform_int_distribution<int> kind(0, 9);
    std::u16string text;
    for (int piece = 0; piece < 40000; ++piece) {
        if (kind(rng) == 0) {
            text += extras[static_cast<std::size_t>(kind(rng)) % std::size(extras)];
            continue;
        }
        std::size_t from = start(rng);
        std::size_t to = from + length(rng);
        // Pieces keep surrogate pairs whole, as UTF-8 would.
        from += from > 0 && source[from] >= 0xDC00 && source[from] <= 0xDFFF;
        to += source[to - 1] >= 0xD800 && source[to - 1] <= 0xDBFF;
        text += source.substr(from, to - from);
    }
    EXPECT_GT(expectSameAsOpencc(text, "random splices"), 50000u);
}

// Texts where cutting into segments first changes the answer: a word of the segmentation
// dictionary (於梨華, 於則 ...) ends where a key of a later stage would have begun.
TEST(PhraseEngine, CutsIntoSegmentsBeforeConverting) {
    struct Case {
        std::u16string_view text;
        std::u16string_view expected;  // OpenCC's answer (opencc -c tw2s.json)
    };
    const Case cases[] = {
        {u"著於梨華", u"着於梨华"}, {u"著於則", u"着於则"}, {u"著於竹屋", u"着於竹屋"}};
    for (const Case& c : cases) {
        EXPECT_EQ(script::compiledWordByWord()->convert(c.text, ToSimplified), c.expected);
        EXPECT_EQ(opencc(kDirections[1]).Convert(utf8::encode(c.text)), utf8::encode(c.expected));
    }
}

TEST(PhraseEngine, PassesWhatNoKeyHoldsUnchanged) {
    ASSERT_NE(script::compiledWordByWord(), nullptr);
    const std::u16string_view cases[] = {
        u"",           std::u16string_view(u"\0", 1), u"QQ 2011!\r\n", u"\xD800", u"a\xDC00\xD800",
        u"\U0001F600",
    };
    for (const Direction& d : kDirections) {
        for (std::u16string_view text : cases)
            EXPECT_EQ(script::compiledWordByWord()->convert(text, d.direction), text) << d.config;
    }
    EXPECT_EQ(script::compiledWordByWord()->convert(u"\xD800头发\xDC00", ToTraditional),
              u"\xD800頭髮\xDC00");
}

// The entries, and where `many` is set, a thousand and more keys of one unit besides (CJK
// ideographs from U+4E00 on, each its own value but for every seventh, which gives the next
// ideograph): a dictionary whose keys start with that many units is read by blocks, one whose keys
// start with few by runs, and the tests below read both ways.
phrases::Entries withFirstUnits(phrases::Entries entries, bool many) {
    for (char16_t unit = 0x4E00; many && unit < 0x4E00 + 1100; ++unit)
        entries.try_emplace(std::u16string(1, unit),
                            std::u16string(1, unit % 7 == 0 ? unit + 1 : unit));
    return entries;
}

// Forward maximum matching the plain way: at each place, every length tried.
std::u16string matchEveryLength(const phrases::Entries& entries, std::u16string_view text) {
    std::u16string out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t longest = 0;
        for (std::size_t length = 1; pos + length <= text.size(); ++length) {
            if (entries.contains(text.substr(pos, length)))
                longest = length;
        }
        if (longest == 0)
            out += text[pos];
        else
            out += entries.find(text.substr(pos, longest))->second;
        pos += std::max<std::size_t>(longest, 1);
    }
    return out;
}

// Two stages whose values grow, shrink, keep their key's length or are their key: the answer is
// each stage's matching in turn, and the pieces an engine says it moved are exactly where its
// answer leaves the text, through both stages; in texts long enough that keys reach from one
// block into the next.
TEST(PhraseEngine, TellsWhichPiecesOfTheTextItMoved) {
    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "many first units" : "few first units");
        const phrases::Entries firstEntries = withFirstUnits({{u"a", u"xy"},
                                                              {u"bc", u"b"},
                                                              {u"d", u"d"},
                                                              {u"ef", u"EF"},
                                                              {u"fe", u"FE"},
                                                              {u"一丁a", u"g"}},
                                                             many);
        const phrases::Entries secondEntries = {
            {u"x", u""}, {u"yb", u"Q"}, {u"E", u"EEE"}, {u"Fd", u"Fd"}, {u"丁丁", u"丁"}};
        const phrases::Compiled first = phrases::compile(firstEntries);
        const phrases::Compiled second = phrases::compile(secondEntries);
        const phrases::Dictionary stages[] = {first.view(), second.view()};
        const phrases::Engine engine({nullptr, stages});

        std::u16string answer;
        std::vector<phrases::Piece> moved;
        engine.convert(u"-abcd-", answer, &moved);
        EXPECT_EQ(answer, u"-Qd-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(
            std::vector({moved[0].textStart, moved[0].textEnd, moved[0].outStart, moved[0].outEnd}),
            std::vector<std::size_t>({1, 4, 1, 2}));

        // Every key at every place around the ends of the first two blocks.
        for (std::size_t n = 0; n < 140; ++n) {
            const std::u16string text = std::u16string(n, u'-') + u"efe一丁abcd七";
            SCOPED_TRACE(n);
            answer.clear();
            engine.convert(text, answer);
            ASSERT_EQ(answer,
                      matchEveryLength(secondEntries, matchEveryLength(firstEntries, text)));
        }

        std::minstd_rand random(7);
        const std::u16string_view alphabet = u"abcdefxyEFQ-\n一丁七";
        for (int round = 0; round < 3000; ++round) {
            std::u16string text;
            for (std::size_t n = random() % (round % 2 == 0 ? 24 : 300); n > 0; --n)
                text += alphabet[random() % alphabet.size()];
            SCOPED_TRACE(utf8::encode(text));
            answer.clear();
            moved.clear();
            engine.convert(text, answer, &moved);
            ASSERT_EQ(answer,
                      matchEveryLength(secondEntries, matchEveryLength(firstEntries, text)));
            std::u16string untracked;
            engine.convert(text, untracked);
            ASSERT_EQ(answer, untracked);
            // Between the pieces the answer is the text, shifted by what the pieces before
            // changed.
            std::size_t textPos = 0;
            std::size_t outPos = 0;
            for (const phrases::Piece& p : moved) {
                ASSERT_LE(textPos, p.textStart);
                ASSERT_LE(p.textStart, p.textEnd);
                ASSERT_LE(p.outStart, p.outEnd);
                ASSERT_EQ(p.outStart - outPos, p.textStart - textPos);
                ASSERT_EQ(answer.substr(outPos, p.outStart - outPos),
                          text.substr(textPos, p.textStart - textPos));
                textPos = p.textEnd;
                outPos = p.outEnd;
            }
            ASSERT_EQ(answer.substr(outPos), text.substr(textPos));
        }
    }
}

// Given the units it may read, an engine stops at any other, alone or inside a key, in the first
// stage (which reads the text); later stages read what it wrote.
TEST(PhraseEngine, StopsAtAUnitItMayNotRead) {
    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "many first units" : "few first units");
        const phrases::Compiled first =
            phrases::compile(withFirstUnits({{u"ab", u"c"}, {u"d", u"b"}}, many));
        const phrases::Compiled second = phrases::compile(phrases::Entries{{u"c", u"d"}});
        const phrases::Dictionary stages[] = {first.view(), second.view()};
        std::array<std::uint64_t, 0x10000 / 64> readable;
        readable.fill(~std::uint64_t{0});
        readable[u'b' / 64] &= ~(std::uint64_t{1} << (u'b' % 64));
        const phrases::Engine engine({nullptr, stages}, std::nullopt, readable);
        const std::u16string far(100, u'x');
        struct Case {
            std::u16string text;
            bool read;
            std::u16string answer;  // where read
        };
        const Case cases[] = {{u"xab", false, u""},
                              {u"xb", false, u""},
                              {u"b", false, u""},
                              {u"xa", true, u"xa"},
                              {u"ad", true, u"ab"},
                              {u"", true, u""},
                              {far + u"ab", false, u""},
                              {far + u"b" + far, false, u""},
                              {far + u"ad", true, far + u"ab"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(utf8::encode(c.text));
            std::u16string answer;
            EXPECT_EQ(engine.convert(c.text, answer), c.read);
            if (c.read) {
                EXPECT_EQ(answer, c.answer);
            }
        }
    }
}

}  // namespace
}  // namespace tessly
