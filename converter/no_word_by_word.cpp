// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/word_by_word.h"

// Built without OpenCC's dictionaries: the character table answers alone.
namespace tessly::script {

WordByWord* compiledWordByWord() {
    return nullptr;
}

}  // namespace tessly::script
