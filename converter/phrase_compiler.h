// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter/phrase_engine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Dictionaries compiled for the engine, as the table generator writes them into the program and
// as tests build their own.
namespace tessly::phrases {

// Keys and their values, in the order of their code units.
using Entries = std::map<std::u16string, std::u16string, std::less<>>;

// A dictionary compiled: what the engine reads, built by Darts.
struct Compiled {
    std::vector<std::uint32_t> trie;
    std::vector<std::uint32_t> valueStarts{0};
    std::u16string pool;
    std::vector<std::uint64_t> pairs;
    std::vector<std::uint64_t> triples;
    std::vector<std::uint64_t> twoUnitKeys;

    Dictionary view() const { return {trie, valueStarts, pool, pairs, triples, twoUnitKeys}; }
};

// The trie of the entries (a key's trie value is its place among them), its filters and its table
// of two-unit keys. Throws std::runtime_error where Darts cannot build it or a two-unit key or its
// value holds a NUL.
Compiled compile(const Entries& entries);

}  // namespace tessly::phrases
