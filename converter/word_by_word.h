// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter/phrase_engine.h"
#include "converter/script_mapping.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessly::script {

// A converter that reads a text word by word and may pick a character's counterpart by its
// neighbours. It owes the one-for-one layout nothing: it may join, split or drop characters, and
// may throw when it cannot convert at all (std::bad_alloc when memory runs out).
class WordByWord {
  public:
    virtual ~WordByWord() = default;
    // The text holds no NUL.
    virtual std::u16string convert(std::u16string_view text, Direction direction) = 0;

    // convert, for the text as it stands, also telling where the answer may not line up with it:
    // true when the converter read the text itself and every place outside the pieces in `moved`
    // (in order, none overlapping) holds, one for one, the text's unit or, where the text has a
    // double-byte character of code page 936, another such character. False where it cannot tell,
    // or the text holds what it may not read as it stands (a NUL, a character the code page lacks):
    // the caller then gives convert a text it may read. `answer` and `moved` start empty.
    virtual bool convertTelling(std::u16string_view /*text*/, Direction /*direction*/,
                                std::u16string& /*answer*/,
                                std::vector<phrases::Piece>& /*moved*/) {
        return false;
    }
};

// The program's converter: OpenCC's Taiwan-standard conversion (s2tw.json, tw2s.json) over the
// dictionaries compiled in at build time, or nullptr when the program is built without them. It
// keeps nothing between calls, so any thread may call it at any time.
WordByWord* compiledWordByWord();

// map with the given word-by-word conversion (nullptr: the table alone). Every character takes the
// converter's counterpart where its answer lines up one for one with the text and that counterpart
// is a double-byte character of the code page, and the table's otherwise; when the converter
// throws, the whole text takes the table's answer. `how`, when given, says which answered.
std::u16string mapWith(WordByWord* phrases, std::u16string_view text, Direction direction,
                       Mapping* how = nullptr);

// mapWith, rewriting `text` itself: a long text needs no second copy for its result.
void mapInPlace(WordByWord* phrases, std::u16string& text, Direction direction,
                Mapping* how = nullptr);

}  // namespace tessly::script
