// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter/script_mapping.h"

#include <memory>
#include <string>
#include <string_view>

namespace tessly {

// A converter that reads a text word by word and may pick a character's counterpart by its
// neighbours. It owes the one-for-one layout nothing: it may join, split or drop characters, and
// may throw when it cannot convert at all.
class PhraseConverter {
  public:
    virtual ~PhraseConverter() = default;
    // Text and result are UTF-8; the text holds no NUL.
    virtual std::string convert(const std::string& utf8, ScriptDirection direction) = 0;
};

// The program's converter: OpenCC with the Taiwan-standard configurations when the program is
// built with it (its dictionaries load on its first conversion, not at start), else nullptr. It
// loads and converts on the calling thread without locks: the one user-interface thread.
PhraseConverter* builtInPhraseConverter();

// An OpenCC converter with the given configuration files, each loaded on its first conversion;
// nullptr when the program is built without OpenCC.
std::unique_ptr<PhraseConverter> openccPhraseConverter(std::string toTraditionalConfig,
                                                       std::string toSimplifiedConfig);

// mapScript with the given phrase converter (nullptr: the table alone). Every character takes the
// converter's counterpart where its answer lines up one for one with the text and that counterpart
// is a double-byte character of the code page, and the table's otherwise; when the converter
// throws or answers with malformed UTF-8, the whole text takes the table's answer.
std::u16string mapScriptWith(PhraseConverter* phrases, std::u16string_view text,
                             ScriptDirection direction);

}  // namespace tessly
