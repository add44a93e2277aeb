// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/symbol_codes.h"

#include <gtest/gtest.h>

namespace tessly::symbols {
namespace {

// The codes of hot spots Label1 to Label38, written out in full.
constexpr std::u16string_view kCodes[] = {
    u"[fts=6][ftf=Wingdings]T[/ft][/ft]", u"[fts=6][ftf=Wingdings]Y[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]O[/ft][/ft]", u"[fts=6][ftf=Wingdings]A[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]J[/ft][/ft]", u"[fts=6][ftf=Wingdings]K[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]L[/ft][/ft]", u"[fts=6][ftf=Wingdings]'[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]Z[/ft][/ft]", u"[fts=6][ftf=Wingdings]V[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]N[/ft][/ft]", u"[fts=6][ftf=Wingdings]i[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]d[/ft][/ft]", u"[fts=6][ftf=Wingdings]f[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]h[/ft][/ft]", u"[fts=6][ftf=Wingdings]j[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]z[/ft][/ft]", u"[fts=6][ftf=Wingdings]v[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]2[/ft][/ft]", u"[fts=6][ftf=Wingdings]4[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]~[/ft][/ft]", u"[fts=6][ftf=Wingdings]![/ft][/ft]",
    u"[fts=6][ftf=Wingdings]@[/ft][/ft]", u"[fts=6][ftf=Wingdings]^[/ft][/ft]",
    u"[fts=6][ftf=Wingdings]*[/ft][/ft]", u"[fts=6][ftf=Wingdings]([/ft][/ft]",
    u"[fts=6][ftf=Webdings]8[/ft][/ft]",  u"[fts=6][ftf=Webdings]9[/ft][/ft]",
    u"[fts=6][ftf=Webdings]2[/ft][/ft]",  u"[fts=6][ftf=Webdings]a[/ft][/ft]",
    u"[fts=6][ftf=Webdings]G[/ft][/ft]",  u"[fts=6][ftf=Webdings]H[/ft][/ft]",
    u"[fts=6][ftf=Webdings]J[/ft][/ft]",  u"[fts=6][ftf=Webdings].[/ft][/ft]",
    u"[fts=6][ftf=Webdings]/[/ft][/ft]",  u"[fts=6][ftf=Webdings]Y[/ft][/ft]",
    u"[fts=6][ftf=Webdings]B[/ft][/ft]",  u"[fts=6][ftf=Webdings]P[/ft][/ft]",
};
static_assert(std::size(kCodes) == kSymbols.size());

TEST(SymbolCodes, EachSymbolYieldsItsCode) {
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        EXPECT_EQ(code(kSymbols[i]), kCodes[i]) << "Label" << i + 1;
    }
}

TEST(SymbolCodes, TwentySixWingdingsOfThirtyThreeUnitsThenTwelveWebdingsOfThirtyTwo) {
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        const bool wingdings = i < 26;
        EXPECT_EQ(kSymbols[i].font, wingdings ? kWingdings : kWebdings) << "Label" << i + 1;
        EXPECT_EQ(code(kSymbols[i]).size(), wingdings ? 33u : 32u) << "Label" << i + 1;
    }
}

TEST(SymbolCodes, TheFixedTexts) {
    EXPECT_EQ(kInitialText, u"请点击需要的图案");
    EXPECT_EQ(kCopiedText.size(), 9u);
    EXPECT_EQ(kCopiedText[4], u'\uFF0C');
}

}  // namespace
}  // namespace tessly::symbols
