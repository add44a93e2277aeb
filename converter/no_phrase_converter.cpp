// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_converter.h"

// Built without OpenCC: the character table answers alone.
namespace tessly {

std::unique_ptr<PhraseConverter> openccPhraseConverter(std::string, std::string) {
    return nullptr;
}

PhraseConverter* builtInPhraseConverter() {
    return nullptr;
}

}  // namespace tessly
