// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Word-by-word conversion over compiled dictionaries, as OpenCC 1.1.6 converts with one of its
// configurations: the text is cut into segments by forward maximum matching over a segmentation
// dictionary (the longest key at each place; characters no key starts with gather into one
// segment until the next key), then every stage runs over each segment in turn, again by forward
// maximum matching (the longest key inside the segment, its value; a character no key starts with
// passes unchanged), each stage reading what the one before it wrote.
namespace tessly::phrases {

// One compiled dictionary: a double-array trie in the layout of Darts (a base and a check, both 32
// bits, per unit) over the keys' UTF-16 code units, two bytes each, high byte first. A key's trie
// value v names its text pool[valueStarts[v] .. valueStarts[v + 1]).
// `pairs` is a filter of the first two code units of every key longer than one unit: the bit
// pairBit(first, second, pairs.size()) is set for each such key, so a clear bit proves that no
// longer key starts there. `triples` is the same filter of the first three units of every key
// longer than two (tripleBit). `twoUnitKeys` is an open-addressed table of the keys of two units,
// a power of two in size and at most two thirds full: from slot pairSlot(first, second,
// twoUnitKeys.size()) on, the first slot whose high 32 bits hold pairKey(first, second) holds in
// its low 32 the key's value where that is two units (the first in the high half), 0 where it is
// not; an empty slot (0) before it proves there is no such key. So where no key longer than two
// units can start, a place is mostly settled without the trie. An empty filter or table proves
// nothing: the trie is walked.
struct Dictionary {
    std::span<const std::uint32_t> trie;  // two words a unit: base, check
    std::span<const std::uint32_t> valueStarts;
    std::u16string_view pool;
    std::span<const std::uint64_t> pairs = {};
    std::span<const std::uint64_t> triples = {};
    std::span<const std::uint64_t> twoUnitKeys = {};
};

// The bit of a key's beginning, packed in 64 bits, in a filter of `words` 64-bit words, a power
// of two.
constexpr std::size_t filterBit(std::uint64_t beginning, std::size_t words) {
    return static_cast<std::size_t>(beginning * 0x9E3779B97F4A7C15u >>
                                    (64 - std::countr_zero(words * 64)));
}

constexpr std::uint64_t pairKey(char16_t first, char16_t second) {
    return std::uint64_t{first} << 16 | second;
}

constexpr std::size_t pairBit(char16_t first, char16_t second, std::size_t words) {
    return filterBit(pairKey(first, second), words);
}

constexpr std::size_t tripleBit(char16_t first, char16_t second, char16_t third,
                                std::size_t words) {
    return filterBit(pairKey(first, second) << 16 | third, words);
}

// Where a pair's search starts in a table of `size` slots, a power of two and at least two.
constexpr std::size_t pairSlot(char16_t first, char16_t second, std::size_t size) {
    return static_cast<std::size_t>(pairKey(first, second) * 0xC2B2AE3D27D4EB4Fu >>
                                    (64 - std::countr_zero(size)));
}

// What one configuration compiles to. `segmentation` is null where cutting the text first could
// change nothing (the build proved it for the dictionaries at hand): then the text is one segment.
struct Chain {
    const Dictionary* segmentation;
    std::span<const Dictionary> stages;
};

// Where a conversion did not keep the text's layout: the text's [textStart, textEnd) became the
// answer's [outStart, outEnd) through values not in place (see Engine).
struct Piece {
    std::size_t textStart;
    std::size_t textEnd;
    std::size_t outStart;
    std::size_t outEnd;
};

// A set of code units, a bit each.
using UnitSet = std::span<const std::uint64_t, 0x10000 / 64>;

// A chain ready to convert; it only reads the dictionaries, which must outlive it, so one engine
// may serve any number of threads at once.
class Engine {
  public:
    // A value stands in place of its key when it has as many code units and each unit is the key's
    // or both are in `alike`; without `alike`, only a value equal to its key does. Given
    // `readable`, the engine reads only texts whose every unit is in it (see convert).
    explicit Engine(const Chain& chain, std::optional<UnitSet> alike = std::nullopt,
                    std::optional<UnitSet> readable = std::nullopt);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Appends the conversion of `text` to `out`; false, with part of it appended, where the text
    // holds a unit outside `readable`. Working memory grows with the longest segment, never with
    // the number of characters or words. `moved`, when given, receives every piece of the text
    // whose conversion took a value not in place, in order and none overlapping another (positions
    // count from the starts of `text` and of what this call appends); everywhere else the answer
    // holds the text's layout, unit for unit, shifted by what the pieces before changed in length.
    bool convert(std::u16string_view text, std::u16string& out,
                 std::vector<Piece>* moved = nullptr) const;

  private:
    struct Tries;
    std::unique_ptr<const Tries> tries_;
};

}  // namespace tessly::phrases
