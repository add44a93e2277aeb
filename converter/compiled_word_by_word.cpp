// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_tables.h"
#include "converter/word_by_word.h"

namespace tessly::script {
namespace {

// The compiled tables are part of the program: nothing is read or parsed, and a direction's tries
// are only touched (and paged in) on its first conversion.
class CompiledWordByWord final : public WordByWord {
  public:
    std::u16string convert(std::u16string_view text, Direction direction) override {
        std::u16string out;
        // A few values are longer than their keys (a character outside the BMP, mostly): a little
        // room spares a long text's answer being copied whole as it grows. A short one fits in
        // the string itself, so a word a line needs no allocation.
        if (text.size() > kShort)
            out.reserve(text.size() + text.size() / 64 + 16);
        converter(direction).convert(text, out);
        return out;
    }

  private:
    static constexpr std::size_t kShort = 64;

    static const phrases::Engine& converter(Direction direction) {
        if (direction == Direction::ToTraditional) {
            static const phrases::Engine toTraditional(phrases::kToTraditional);
            return toTraditional;
        }
        static const phrases::Engine toSimplified(phrases::kToSimplified);
        return toSimplified;
    }
};

}  // namespace

WordByWord* compiledWordByWord() {
    static CompiledWordByWord converter;
    return &converter;
}

}  // namespace tessly::script
