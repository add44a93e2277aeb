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
        if (!converter(direction, Reads::AsItStands).convert(text, out)) {
            out.clear();
            converter(direction, Reads::Anything).convert(text, out);
        }
        return out;
    }

    bool convertTelling(std::u16string_view text, Direction direction, std::u16string& answer,
                        std::vector<phrases::Piece>& moved) override {
        reserve(text, answer);
        return converter(direction, Reads::AsItStands).convert(text, answer, &moved);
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

    // The units whose width in the code page lies from `low` to `high`, NUL aside.
    static std::array<std::uint64_t, 0x10000 / 64> unitsOfWidth(int low, int high) {
        std::array<std::uint64_t, 0x10000 / 64> bits{};
        for (std::size_t unit = 1; unit < 0x10000; ++unit) {
            const int width = cp936::unitWidth(static_cast<char16_t>(unit));
            if (width >= low && width <= high)
                bits[unit / 64] |= std::uint64_t{1} << (unit % 64);
        }
        return bits;
    }

    // The double-byte characters: one may stand for another without moving the text.
    static phrases::UnitSet doubleByte() {
        static const std::array<std::uint64_t, 0x10000 / 64> units = unitsOfWidth(2, 2);
        return units;
    }

    // What the converter may read as it stands: neither a NUL nor a unit the code page lacks.
    static phrases::UnitSet held() {
        static const std::array<std::uint64_t, 0x10000 / 64> units = unitsOfWidth(1, 2);
        return units;
    }

    // An engine reads a text as it stands, stopping where it holds what the converter may not read
    // (most texts hold nothing of the kind), or anything: that one serves only such texts given to
    // convert itself, and is set up on its first use.
    enum class Reads { AsItStands, Anything };

    static const phrases::Engine& converter(Direction direction, Reads reads) {
        const bool traditional = direction == Direction::ToTraditional;
        if (reads == Reads::AsItStands) {
            if (traditional) {
                static const phrases::Engine engine(phrases::kToTraditional, doubleByte(), held());
                return engine;
            }
            static const phrases::Engine engine(phrases::kToSimplified, doubleByte(), held());
            return engine;
        }
        if (traditional) {
            static const phrases::Engine engine(phrases::kToTraditional, doubleByte());
            return engine;
        }
        static const phrases::Engine engine(phrases::kToSimplified, doubleByte());
        return engine;
    }
};

}  // namespace

WordByWord* compiledWordByWord() {
    static CompiledWordByWord converter;
    return &converter;
}

}  // namespace tessly::script
