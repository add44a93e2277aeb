// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/symbols_window.h"

#include <gtest/gtest.h>
#include <QLineEdit>

#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

using testing::clickAt;

// Each drawn symbol, in screen order: where its hot spot's top-left corner lies on the window,
// and the code a click on it yields. The one full list of the 38 codes.
struct SymbolSpot {
    // Must equal the top-left corner of the matching row in the window's hot-spot table; middle()
    // adds the offset to the centre.
    QPoint topLeft;
    // Plain ASCII, read with QString::fromLatin1 when compared with the box.
    const char* code;
};
// Kept apart from symbols::kSymbols, so a wrong or misordered entry there fails here instead of
// being checked against itself. Entry i is symbol i + 1.
constexpr SymbolSpot kSpots[] = {
    {{13, 61}, "[fts=6][ftf=Wingdings]T[/ft][/ft]"},
    {{62, 59}, "[fts=6][ftf=Wingdings]Y[/ft][/ft]"},
    {{114, 58}, "[fts=6][ftf=Wingdings]O[/ft][/ft]"},
    {{160, 58}, "[fts=6][ftf=Wingdings]A[/ft][/ft]"},
    {{207, 59}, "[fts=6][ftf=Wingdings]J[/ft][/ft]"},
    {{260, 60}, "[fts=6][ftf=Wingdings]K[/ft][/ft]"},
    {{311, 57}, "[fts=6][ftf=Wingdings]L[/ft][/ft]"},
    {{356, 61}, "[fts=6][ftf=Wingdings]'[/ft][/ft]"},
    {{400, 60}, "[fts=6][ftf=Wingdings]Z[/ft][/ft]"},
    {{450, 59}, "[fts=6][ftf=Wingdings]V[/ft][/ft]"},
    {{496, 59}, "[fts=6][ftf=Wingdings]N[/ft][/ft]"},
    {{13, 131}, "[fts=6][ftf=Wingdings]i[/ft][/ft]"},
    {{66, 127}, "[fts=6][ftf=Wingdings]d[/ft][/ft]"},
    {{121, 129}, "[fts=6][ftf=Wingdings]f[/ft][/ft]"},
    {{180, 129}, "[fts=6][ftf=Wingdings]h[/ft][/ft]"},
    {{240, 129}, "[fts=6][ftf=Wingdings]j[/ft][/ft]"},
    {{297, 129}, "[fts=6][ftf=Wingdings]z[/ft][/ft]"},
    {{351, 128}, "[fts=6][ftf=Wingdings]v[/ft][/ft]"},
    {{401, 130}, "[fts=6][ftf=Wingdings]2[/ft][/ft]"},
    {{454, 131}, "[fts=6][ftf=Wingdings]4[/ft][/ft]"},
    {{502, 126}, "[fts=6][ftf=Wingdings]~[/ft][/ft]"},
    {{19, 197}, "[fts=6][ftf=Wingdings]![/ft][/ft]"},
    {{74, 201}, "[fts=6][ftf=Wingdings]@[/ft][/ft]"},
    {{136, 200}, "[fts=6][ftf=Wingdings]^[/ft][/ft]"},
    {{200, 194}, "[fts=6][ftf=Wingdings]*[/ft][/ft]"},
    {{266, 198}, "[fts=6][ftf=Wingdings]([/ft][/ft]"},
    {{325, 199}, "[fts=6][ftf=Webdings]8[/ft][/ft]"},
    {{383, 197}, "[fts=6][ftf=Webdings]9[/ft][/ft]"},
    {{441, 202}, "[fts=6][ftf=Webdings]2[/ft][/ft]"},
    {{501, 200}, "[fts=6][ftf=Webdings]a[/ft][/ft]"},
    {{16, 270}, "[fts=6][ftf=Webdings]G[/ft][/ft]"},
    {{87, 270}, "[fts=6][ftf=Webdings]H[/ft][/ft]"},
    {{154, 270}, "[fts=6][ftf=Webdings]J[/ft][/ft]"},
    {{220, 266}, "[fts=6][ftf=Webdings].[/ft][/ft]"},
    {{288, 269}, "[fts=6][ftf=Webdings]/[/ft][/ft]"},
    {{355, 268}, "[fts=6][ftf=Webdings]Y[/ft][/ft]"},
    {{423, 272}, "[fts=6][ftf=Webdings]B[/ft][/ft]"},
    {{489, 270}, "[fts=6][ftf=Webdings]P[/ft][/ft]"},
};
// The two buttons by the middle of their drawn faces.
constexpr QPoint kCopy{392, 347};
// Each point is a button's top-left corner plus (17, 16). For copy, 375 + 17 = 392 and 331 + 16 =
// 347; for editing, 470 + 17 = 487 and 328 + 16 = 344.
constexpr QPoint kEditMessage{487, 344};

// The middle of a 35 x 33 symbol hot spot.
QPoint middle(const SymbolSpot& spot) {
    // These are the integer halves of 35 and 33, so {13, 61} becomes {30, 77}.
    return spot.topLeft + QPoint(17, 16);
}

using W = SymbolsWindow;

class SymbolCodeWindowTest : public testing::WindowTest<SymbolsWindow> {
  protected:
    // The box is found by its object name.
    QLineEdit* box() { return get<QLineEdit>(W::kBox); }
    // number counts from 1 as the labels do, so clickSymbol(1) clicks kSpots[0].
    void clickSymbol(int number) { clickAt(&window, middle(kSpots[number - 1])); }
};

TEST_F(SymbolCodeWindowTest, OpensWithTheInstructionInAReadOnlyFocusedBox) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QQ留言代码符号提取器"));
    EXPECT_EQ(window.size(), QSize(544, 376));
    EXPECT_EQ(box()->geometry(), QRect(72, 335, 258, 21));
    EXPECT_EQ(box()->text(), QStringLiteral("请点击需要的图案"));
    EXPECT_TRUE(box()->isReadOnly());
    EXPECT_FALSE(box()->hasFrame());
    EXPECT_EQ(window.focusWidget(), box());
}

TEST_F(SymbolCodeWindowTest, EachSymbolShowsItsCodeAlone) {
    for (std::size_t i = 0; i < std::size(kSpots); ++i) {
        SCOPED_TRACE(W::kSymbols[i]);
        // The symbol's own hot spot takes the click, and names the symbol drawn under it.
        const QWidget* spot = window.childAt(middle(kSpots[i]));
        // ASSERT ends the whole test when another control covers a symbol's middle, since the
        // clicks below would then land elsewhere.
        ASSERT_EQ(spot, get(W::kSymbols[i]));
        // The name comes from the caption in the window's hot-spot row.
        EXPECT_FALSE(spot->accessibleName().isEmpty());
        clickAt(&window, middle(kSpots[i]));
        // A second click must leave the same code, not a doubled one, because showCode replaces
        // the text.
        clickAt(&window, middle(kSpots[i]));
        EXPECT_EQ(box()->text(), QString::fromLatin1(kSpots[i].code));
    }
    // Picking symbols alone never touches the clipboard.
    EXPECT_TRUE(desktop.clipboard.isEmpty());
}

TEST_F(SymbolCodeWindowTest, CopyPutsTheBoxOnTheClipboardThenConfirmsInTheBox) {
    const QString confirmation = QStringLiteral("复制成功\uFF0C用于粘贴");
    clickAt(&window, kCopy);  // before any symbol: the instruction itself
    EXPECT_EQ(desktop.clipboard, QStringList{QStringLiteral("请点击需要的图案")});
    EXPECT_EQ(box()->text(), confirmation);

    // This second copy takes the confirmation that the first copy left in the box.
    clickAt(&window, kCopy);
    EXPECT_EQ(desktop.clipboard.last(), confirmation);

    // A pick replaces the confirmation, so the next copy takes the code.
    clickSymbol(1);
    clickAt(&window, kCopy);
    EXPECT_EQ(desktop.clipboard.last(), QStringLiteral("[fts=6][ftf=Wingdings]T[/ft][/ft]"));
    // Picking after a copy changes only the box, so the clipboard still holds three entries.
    clickSymbol(36);
    EXPECT_EQ(box()->text(), QStringLiteral("[fts=6][ftf=Webdings]Y[/ft][/ft]"));
    EXPECT_EQ(desktop.clipboard.size(), 3);
}

// Symbol 5 is Wingdings 'J' and symbol 33 is Webdings 'J'. Their codes differ only in the font
// name.
TEST_F(SymbolCodeWindowTest, SmilingFaceAndIslandDifferOnlyInTheFont) {
    clickSymbol(5);
    QString smile = box()->text();
    clickSymbol(33);
    const QString island = box()->text();
    EXPECT_EQ(smile.replace(QStringLiteral("Wingdings"), QStringLiteral("Webdings")), island);
}

// The window passes only a path; the expected entry is the full address the test's desktop makes
// of it. The box keeps the instruction.
TEST_F(SymbolCodeWindowTest, EditMessageOpensTheCodesPage) {
    clickAt(&window, kEditMessage);
    EXPECT_EQ(desktop.opened,
              QStringList{QStringLiteral("https://zizododa.example/site/ly/ubb.htm")});
    EXPECT_EQ(box()->text(), QStringLiteral("请点击需要的图案"));
}

}  // namespace
}  // namespace tessly
