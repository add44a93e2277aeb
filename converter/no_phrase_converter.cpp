// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_converter.h"

// Built without OpenCC's dictionaries: the character table answers alone.
namespace tessly::script {

PhraseConverter* builtInPhraseConverter() {
    return nullptr;
}

}  // namespace tessly::script
