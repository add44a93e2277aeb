// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_tables.h"
#include "converter/word_by_word.h"
#include "text/code_page_936.h"

#include <array>
#include <cstdint>

namespace tessly::script {
namespace {

// The compiled tables are part of the program: nothing is read or parsed, and a direction's tries
// are only touched (and paged in) on its first conversion.
class CompiledWordByWord final : public WordByWord {
  public:
    std::u16string convert(std::u16string_view text, Direction direction) override {
        std::u16string out;
        reserve(text, out);
        converter(direction).convert(text, out);
        return out;
    }

    bool convertTelling(std::u16string_view text, Direction direction, std::u16string& answer,
                        std::vector<phrases::Piece>& moved) override {
        answer.clear();
        reserve(text, answer);
        converter(direction).convert(text, answer, &moved);
        return true;
    }

  private:
    static constexpr std::size_t kShort = 64;

    // A few values are longer than their keys (a character outside the BMP, mostly): a little room
    // spares a long text's answer being copied whole as it grows. A short one fits in the string
    // itself, so a word a line needs no allocation.
    static void reserve(std::u16string_view text, std::u16string& out) {
        if (text.size() > kShort)
            out.reserve(text.size() + text.size() / 64 + 16);
    }

    // The code page's double-byte characters: one may stand for another without moving the text.
    static phrases::UnitSet doubleByte() {
        static const std::array<std::uint64_t, 0x10000 / 64> set = [] {
            std::array<std::uint64_t, 0x10000 / 64> bits{};
            for (std::size_t unit = 0; unit < 0x10000; ++unit) {
                if (cp936::unitWidth(static_cast<char16_t>(unit)) == 2)
                    bits[unit / 64] |= std::uint64_t{1} << (unit % 64);
            }
            return bits;
        }();
        return set;
    }

    static const phrases::Engine& converter(Direction direction) {
        if (direction == Direction::ToTraditional) {
            static const phrases::Engine toTraditional(phrases::kToTraditional, doubleByte());
            return toTraditional;
        }
        static const phrases::Engine toSimplified(phrases::kToSimplified, doubleByte());
        return toSimplified;
    }
};

}  // namespace

WordByWord* compiledWordByWord() {
    static CompiledWordByWord converter;
    return &converter;
}

}  // namespace tessly::script
