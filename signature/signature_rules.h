// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The signature beautifier's two restyling rules. Each takes the box's whole text and returns the
// text to write back.
namespace tessly::signature {

// The non-space characters in order with exactly one space (U+0020) between each two: every
// character gets a space after it, spaces at both ends go, then each non-overlapping pair of
// adjacent spaces is removed in one left-to-right pass. Only U+0020 is a space here; the
// ideographic space U+3000 is an ordinary character, at the ends too. A surrogate pair counts as
// one character, so an emoji is never split. Any length; applied to its own result it changes
// nothing.
std::u16string addSpaces(std::u16string_view text);

// "↗℡" + text + "╰☆", then every non-overlapping "↗℡↗℡" and then every "╰☆╰☆", anywhere in the
// result, falls back to one pair in a single left-to-right pass. So a second application never
// adds anything: it changes nothing unless the text holds a run of three or more of the same pair,
// which it shortens.
std::u16string addSymbols(std::u16string_view text);

// Takes a result a piece at a time, in order; a piece is never empty and never ends inside a
// surrogate pair.
using TakePiece = std::function<void(std::u16string_view piece)>;

// addSpaces and addSymbols handing their result over in pieces of a bounded size, besides runs of
// the text itself, so that a long text's result need not be held whole.
void addSpacesInPieces(std::u16string_view text, const TakePiece& take);
void addSymbolsInPieces(std::u16string_view text, const TakePiece& take);

}  // namespace tessly::signature
