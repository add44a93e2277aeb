// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/symbol_codes.h"

#include <gtest/gtest.h>

namespace tessly::symbols {
namespace {

// Checks the exact text for one symbol of each font.
TEST(SymbolCodes, SizeSixTheFontTheCharacterAndBothTagsClosed) {
    EXPECT_EQ(code({kWingdings, u'T'}), u"[fts=6][ftf=Wingdings]T[/ft][/ft]");
    EXPECT_EQ(code({kWebdings, u'/'}), u"[fts=6][ftf=Webdings]/[/ft][/ft]");
}

// The tags add 23 units and the character adds 1, so the length is 24 plus the font name. That
// gives 24 + 9 = 33 for Wingdings and 24 + 8 = 32 for Webdings.
TEST(SymbolCodes, TwentySixWingdingsOfThirtyThreeUnitsThenTwelveWebdingsOfThirtyTwo) {
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        const bool wingdings = i < 26;
        // The message counts symbols from 1, as Label1 to Label38 do.
        EXPECT_EQ(kSymbols[i].font, wingdings ? kWingdings : kWebdings) << "symbol " << i + 1;
        EXPECT_EQ(code(kSymbols[i]).size(), wingdings ? 33u : 32u) << "symbol " << i + 1;
    }
}

}  // namespace
}  // namespace tessly::symbols
