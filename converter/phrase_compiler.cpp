// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_compiler.h"

#include <darts.h>

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>
#include <utility>

namespace tessly::phrases {
namespace {

// The filters of the first two units of the keys longer than one unit, and of the first three of
// those longer than two.
std::vector<std::uint64_t> pairFilter(const Entries& entries) {
    // A set keeps each distinct first pair once, so the filter's size follows the distinct pairs
    // and not the number of keys.
    std::set<std::pair<char16_t, char16_t>> pairs;
    for (const auto& [key, value] : entries) {
        if (key.size() > 1)
            pairs.emplace(key[0], key[1]);
    }
    // The word count is a power of two and at least one: 300 distinct pairs give 150, rounded up
    // to 256 words of 64 bits.
    std::vector<std::uint64_t> words(std::bit_ceil(std::max<std::size_t>(1, pairs.size() / 2)));
    for (const auto& [first, second] : pairs) {
        const std::size_t bit = pairBit(first, second, words.size());
        words[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    return words;
}

std::vector<std::uint64_t> tripleFilter(const Entries& entries) {
    // Distinct first three units, deduplicated and sized the same way as the pairs.
    std::set<std::u16string> triples;
    for (const auto& [key, value] : entries) {
        if (key.size() > 2)
            triples.insert(key.substr(0, 3));
    }
    std::vector<std::uint64_t> words(std::bit_ceil(std::max<std::size_t>(1, triples.size() / 2)));
    for (const std::u16string& t : triples) {
        const std::size_t bit = tripleBit(t[0], t[1], t[2], words.size());
        words[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    return words;
}

// The table of the two-unit keys, each with its value where that is two units too: a power of two
// of slots, at least one and a half times as many as keys.
std::vector<std::uint64_t> twoUnitKeys(const Entries& entries) {
    const auto keys = static_cast<std::size_t>(
        std::ranges::count_if(entries, [](const auto& entry) { return entry.first.size() == 2; }));
    // There are more slots than keys and at least two, rounded up to a power of two, so one slot
    // is always left empty. For example, 10 keys give 16, which is already 16 slots.
    std::vector<std::uint64_t> table(std::bit_ceil(std::max<std::size_t>(2, keys + keys / 2 + 1)));
    for (const auto& [key, value] : entries) {
        if (key.size() != 2)
            continue;
        // A zero slot marks an empty one, so a key packing to zero could not be told apart from
        // it.
        if (pairKey(key[0], key[1]) == 0 || value.find(u'\0') != value.npos)
            throw std::runtime_error("a two-unit key or its value holds a NUL");
        // A two-unit value holds no NUL, so it packs to nonzero. A zero here means the value is
        // not two units long.
        const std::uint64_t units =
            value.size() == 2 ? std::uint64_t{value[0]} << 16 | value[1] : 0;
        std::size_t slot = pairSlot(key[0], key[1], table.size());
        // Linear probing that wraps at the end. It stops because a free slot always exists.
        while (table[slot] != 0)
            slot = (slot + 1) % table.size();
        table[slot] = pairKey(key[0], key[1]) << 32 | units;
    }
    return table;
}

}  // namespace

Compiled compile(const Entries& entries) {
    Compiled compiled;
    std::vector<std::string> keys;
    std::vector<int> values;
    for (const auto& [key, value] : entries) {
        std::string bytes;
        for (char16_t unit : key) {
            // Each unit is written high byte first, so the byte strings keep the map's order of
            // code units.
            bytes += static_cast<char>(unit >> 8);
            bytes += static_cast<char>(unit & 0xFF);
        }
        keys.push_back(std::move(bytes));
        // A key's trie value is its entry's index, which is also the index into valueStarts.
        values.push_back(static_cast<int>(values.size()));
        compiled.pool += value;
        // valueStarts begins with 0, so entry i's value is pool[valueStarts[i], valueStarts[i+1]).
        // For example, values "ab" and "c" give pool "abc" and starts {0,2,3}.
        compiled.valueStarts.push_back(static_cast<std::uint32_t>(compiled.pool.size()));
    }
    // These pointers point into keys, which must stay unchanged until build returns.
    std::vector<const char*> pointers;
    std::vector<std::size_t> lengths;
    for (const std::string& key : keys) {
        pointers.push_back(key.data());
        lengths.push_back(key.size());
    }
    Darts::DoubleArray trie;
    if (trie.build(keys.size(), pointers.data(), lengths.data(), values.data()) != 0)
        throw std::runtime_error("Darts cannot build the trie");
    const auto* units = static_cast<const std::uint32_t*>(trie.array());
    // Each of the trie's size() units is copied as two 32-bit words.
    compiled.trie.assign(units, units + 2 * trie.size());
    compiled.pairs = pairFilter(entries);
    compiled.triples = tripleFilter(entries);
    compiled.twoUnitKeys = twoUnitKeys(entries);
    return compiled;
}

}  // namespace tessly::phrases
