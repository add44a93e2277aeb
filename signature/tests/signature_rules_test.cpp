// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_rules.h"

#include "text/utf16.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tessly::signature {
namespace {

// One row of a table-driven case: a name for the failure message, the input, and the expected
// result.
struct Case {
    const char* name;
    std::u16string_view text;
    std::u16string_view expected;
};

// Worked example "a   b": each unit gets a trailing space, giving "a", seven spaces, "b", then one
// space. The end spaces are trimmed, and one pass removes three pairs, leaving one space. Any run
// of n spaces becomes 2n+1 spaces between characters, which is always odd, so exactly one
// survives.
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

// "a↗℡↗℡b╰☆╰☆c" is first framed into "↗℡a↗℡↗℡b╰☆╰☆c╰☆"; one pass halves each doubled pair. Spaced
// or reversed ornaments are never adjacent doubles, so a new frame is added around them.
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

// Spacing a framed text splits its ornaments, so a later addSymbols sees no frame and adds a
// second one. Framing a spaced text only adds the frame outside the spacing.
TEST(SignatureRules, CombineInTheOrderClicked) {
    EXPECT_EQ(addSpaces(addSymbols(u"个性签名")), u"↗ ℡ 个 性 签 名 ╰ ☆");
    EXPECT_EQ(addSymbols(addSpaces(addSymbols(u"个性签名"))), u"↗℡↗ ℡ 个 性 签 名 ╰ ☆╰☆");
    EXPECT_EQ(addSymbols(addSpaces(u"个性签名")), u"↗℡个 性 签 名╰☆");
}

// For each text, a second application of either rule must return its first result unchanged.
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
    // Framing adds a fifth "↗℡" to the four typed ones. One pass joins two pairs of pairs and
    // leaves the fifth, giving three. The next click has four in a row and gives two.
    EXPECT_EQ(framed, u"↗℡↗℡↗℡╰☆");
    EXPECT_EQ(addSymbols(framed), u"↗℡↗℡╰☆");
}

// 50,000 "签 " units are 100,000 units. Each 签's space run becomes one space and the trailing one
// is trimmed, giving 49,999 spaces. The frame adds 4 units, and the text sits intact after the
// 2-unit prefix.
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

// The rules' steps as their descriptions tell them, one whole string after another.
std::u16string replacedOnce(std::u16string_view text, std::u16string_view from,
                            std::u16string_view to) {
    // Reference for one left-to-right pass: each search resumes after the previous match, so
    // overlaps are not replaced; three spaces with from "  " and to "" leave one space.
    std::u16string out;
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::u16string_view::npos;
         hit = text.find(from, start)) {
        out.append(text.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    return out.append(text.substr(start));
}

// Model of the addSpaces description. utf16::characterLength makes a surrogate pair one step, so
// it gets a single trailing space.
std::u16string spacedStepByStep(std::u16string_view text) {
    std::u16string spaced;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf16::characterLength(text, pos);
        spaced.append(text.substr(pos, length)).push_back(u' ');
        pos += length;
    }
    // On an all-space string, find_first_not_of gives npos, clamped here to the size. last wraps
    // from npos+1 to 0, so the min in the length keeps the substring empty instead of huge.
    const std::size_t first = std::min(spaced.find_first_not_of(u' '), spaced.size());
    const std::size_t last = spaced.find_last_not_of(u' ') + 1;
    return replacedOnce(std::u16string_view(spaced).substr(first, last - std::min(first, last)),
                        u"  ", u"");
}

// Frames the text, then collapses the leading ornament before the trailing one, as addSymbols is
// described.
std::u16string framedStepByStep(std::u16string_view text) {
    const std::u16string framed = u"↗℡" + std::u16string(text) + u"╰☆";
    return replacedOnce(replacedOnce(framed, u"↗℡↗℡", u"↗℡"), u"╰☆╰☆", u"╰☆");
}

// Short texts drawn from the characters the rules treat apart: spaces, both ornaments and their
// halves, an ideographic space, a surrogate pair and a lone surrogate.
std::vector<std::u16string> drawnTexts() {
    const std::u16string_view pieces[] = {u" ",      u" ",          u"a",     u"↗",  u"℡",
                                          u"╰",      u"☆",          u"↗℡",    u"╰☆", u"签",
                                          u"\u3000", u"\U0001F600", u"\xD800"};
    // A fixed seed yields the same 3000 texts each run; random() % 12 allows 0 to 11 pieces, so
    // empty texts are included.
    std::minstd_rand random(7);
    std::vector<std::u16string> texts(3000);
    for (std::u16string& text : texts) {
        const std::size_t pieceCount = random() % 12;
        for (std::size_t k = 0; k < pieceCount; ++k)
            text += pieces[random() % std::size(pieces)];
    }
    return texts;
}

// Compares each production rule against its step-by-step model on every drawn text and prints the
// offending text on a mismatch.
TEST(SignatureRules, DoWhatTheirStepsDoOnDrawnTexts) {
    for (const std::u16string& text : drawnTexts()) {
        ASSERT_EQ(addSpaces(text), spacedStepByStep(text)) << testing::PrintToString(text);
        ASSERT_EQ(addSymbols(text), framedStepByStep(text)) << testing::PrintToString(text);
    }
}

// The input repeats doubled ornaments and emoji so that surrogate pairs fall on every possible
// piece boundary. Joining the pieces must give exactly the whole result, and more than four pieces
// shows that the result was really split.
TEST(SignatureRules, InPiecesGiveTheWholeResultInBoundedPiecesOfWholeCharacters) {
    // Long runs of the text, runs of spaces and ornaments, and pairs that straddle every place.
    std::u16string text;
    for (int i = 0; i < 20'000; ++i)
        text += i % 3 == 0 ? u"↗℡↗℡\U0001F600" : u" 签x\U0001F600";
    // A 70,000-unit run is longer than the 32,768-unit bound, so it can only come through as a run
    // of the text itself.
    text += std::u16string(70'000, u'y') + u"╰☆╰☆╰☆";
    using Whole = std::u16string (*)(std::u16string_view);
    using InPieces = void (*)(std::u16string_view, const TakePiece&);
    const std::pair<Whole, InPieces> rules[] = {{addSpaces, addSpacesInPieces},
                                                {addSymbols, addSymbolsInPieces}};
    for (const auto& [whole, inPieces] : rules) {
        std::u16string joined;
        std::size_t pieces = 0;
        inPieces(text, [&](std::u16string_view piece) {
            ASSERT_FALSE(piece.empty());
            // A piece ending in a high surrogate would split an emoji across two pieces;
            // joined.size() in the message gives the offset.
            ASSERT_FALSE(utf16::isHighSurrogate(piece.back())) << joined.size();
            // A piece is gathered small, or is a run of the text itself.
            EXPECT_TRUE(piece.size() <= 1u << 15 || text.find(piece) != std::u16string::npos)
                << joined.size();
            joined += piece;
            ++pieces;
        });
        EXPECT_EQ(joined, whole(text));
        EXPECT_GT(pieces, 4u);
    }
}

}  // namespace
}  // namespace tessly::signature
