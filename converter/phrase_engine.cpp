// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_engine.h"

#include <darts.h>

#include <vector>

namespace tessly::phrases {
namespace {

// Darts' answer for a place no key goes on from.
constexpr int kNoNode = -2;

struct Match {
    std::size_t length = 0;  // code units; 0: no key
    int value = -1;
};

// A dictionary's trie as Darts reads it, with what each code unit alone tells: the node it leads to
// from the root, and what it gives where no longer key matches, when that is one unit. The
// dictionary's filter of the two-unit beginnings of longer keys tells most places at once that only
// the one-unit key can match there: in prose nearly every character starts some longer key, but few
// pairs do.
class Trie {
  public:
    explicit Trie(const Dictionary& dictionary)
        : dictionary_(dictionary), firstNodes_(0x10000, kNone), alone_(0x10000, 0) {
        // Darts only ever reads an array that it is given.
        trie_.set_array(const_cast<std::uint32_t*>(dictionary.trie.data()),
                        dictionary.trie.size() / 2);
        // Every unit the root leads to, by its high byte and then its low byte.
        forEachChild(kRoot, [&](std::size_t high, unsigned highByte) {
            forEachChild(high, [&](std::size_t node, unsigned lowByte) {
                const auto unit = static_cast<char16_t>(highByte << 8 | lowByte);
                firstNodes_[unit] = static_cast<std::uint32_t>(node);
                std::size_t at = 0;
                const int v = trie_.traverse("", node, at, 0);
                // A unit that only begins longer keys passes unchanged where none of them matches.
                if (v < 0)
                    alone_[unit] = kAlone | unit;
                else if (value(v).size() == 1)
                    alone_[unit] = kAlone | value(v)[0];
            });
        });
    }

    bool starts(char16_t unit) const { return firstNodes_[unit] != kNone; }

    // The longest key that `text` begins with.
    Match longest(std::u16string_view text) const {
        Match best;
        if (text.empty() || !starts(text[0]))
            return best;
        std::size_t node = firstNodes_[text[0]];
        std::size_t at = 0;
        const int first = trie_.traverse("", node, at, 0);
        if (first >= 0)
            best = {1, first};
        for (std::size_t i = 1; i < text.size(); ++i) {
            const int value = step(node, text[i]);
            if (value == kNoNode)
                break;
            if (value >= 0)
                best = {i + 1, value};
        }
        return best;
    }

    // Forward maximum matching over the whole text: the longest key at each place gives its
    // value, a code unit where no key matches passes unchanged. (A character outside the BMP
    // passes as its two surrogates, one at a time: no key starts with a low surrogate.)
    void apply(std::u16string_view text, std::u16string& out) const {
        std::size_t pos = 0;
        while (pos < text.size()) {
            const char16_t unit = text[pos];
            const std::uint32_t alone = alone_[unit];
            if ((alone & kAlone) != 0 &&
                (pos + 1 == text.size() || !mayGoOn(unit, text[pos + 1]))) {
                out.push_back(static_cast<char16_t>(alone));
                ++pos;
                continue;
            }
            if (!starts(unit)) {
                const std::size_t plainEnd = skipPlain(text, pos);
                out.append(text.substr(pos, plainEnd - pos));
                pos = plainEnd;
                continue;
            }
            const Match match = longest(text.substr(pos));
            if (match.length == 0) {
                out.push_back(unit);
                ++pos;
            } else {
                out.append(value(match.value));
                pos += match.length;
            }
        }
    }

    // The first place from `pos` on where a key might start.
    std::size_t skipPlain(std::u16string_view text, std::size_t pos) const {
        while (pos < text.size() && !starts(text[pos]))
            ++pos;
        return pos;
    }

  private:
    // Walks one code unit (its two bytes) down from `node`: kNoNode, or the value of the key
    // ending there, or -1 where a key only passes through.
    int step(std::size_t& node, char16_t unit) const {
        const char bytes[2] = {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
        std::size_t at = 0;
        return trie_.traverse(bytes, node, at, 2);
    }

    std::u16string_view value(int v) const {
        const auto index = static_cast<std::size_t>(v);
        const std::uint32_t start = dictionary_.valueStarts[index];
        return dictionary_.pool.substr(start, dictionary_.valueStarts[index + 1] - start);
    }

    // Where a longer key may start with `first` then `second`: false means surely not.
    bool mayGoOn(char16_t first, char16_t second) const {
        const std::span<const std::uint64_t> pairs = dictionary_.pairs;
        if (pairs.empty())
            return true;
        const std::size_t bit = pairBit(first, second, pairs.size());
        return (pairs[bit / 64] >> (bit % 64) & 1) != 0;
    }

    // Darts' layout: a node's base, and the check that says which node a unit belongs to; the
    // children of a node with base b stand at b + byte + 1, and its key's end at b.
    std::int32_t base(std::size_t node) const {
        return static_cast<std::int32_t>(dictionary_.trie[2 * node]);
    }

    // The nodes one byte on from `node`, each with its byte (a key's end, where the base is
    // negative, has none).
    template <typename Visit>
    void forEachChild(std::size_t node, Visit visit) const {
        const std::int32_t b = base(node);
        if (b < 0)
            return;
        const std::size_t units = dictionary_.trie.size() / 2;
        for (unsigned byte = 0; byte < 256; ++byte) {
            const std::size_t child = static_cast<std::size_t>(b) + byte + 1;
            if (child < units && dictionary_.trie[2 * child + 1] == static_cast<std::uint32_t>(b))
                visit(child, byte);
        }
    }

    static constexpr std::size_t kRoot = 0;
    static constexpr std::uint32_t kNone = kRoot;  // no unit leads to the root
    // Where no longer key matches, the unit gives one unit: alone_ holds kAlone and that unit.
    static constexpr std::uint32_t kAlone = 1u << 16;

    Dictionary dictionary_;
    Darts::DoubleArray trie_;
    std::vector<std::uint32_t> firstNodes_;
    std::vector<std::uint32_t> alone_;
};

// What one conversion reuses from segment to segment.
struct Scratch {
    std::u16string read;
    std::u16string written;
};

}  // namespace

struct Engine::Tries {
    std::unique_ptr<const Trie> segmentation;
    std::vector<std::unique_ptr<const Trie>> stages;

    // The stages one after another over one segment, each reading what the one before wrote.
    void convertSegment(std::u16string_view segment, std::u16string& out, Scratch& scratch) const {
        if (segment.empty())
            return;
        if (stages.empty()) {
            out.append(segment);
            return;
        }
        std::u16string_view input = segment;
        for (std::size_t k = 0; k + 1 < stages.size(); ++k) {
            scratch.written.clear();
            stages[k]->apply(input, scratch.written);
            scratch.read.swap(scratch.written);
            input = scratch.read;
        }
        stages.back()->apply(input, out);
    }
};

Engine::Engine(const Chain& chain) {
    auto tries = std::make_unique<Tries>();
    if (chain.segmentation != nullptr)
        tries->segmentation = std::make_unique<const Trie>(*chain.segmentation);
    for (const Dictionary& stage : chain.stages)
        tries->stages.push_back(std::make_unique<const Trie>(stage));
    tries_ = std::move(tries);
}

Engine::~Engine() = default;

void Engine::convert(std::u16string_view text, std::u16string& out) const {
    Scratch scratch;
    if (!tries_->segmentation) {
        tries_->convertSegment(text, out, scratch);
        return;
    }
    // Each key of the segmentation dictionary is a segment; what lies between two keys is one.
    const Trie& cut = *tries_->segmentation;
    std::size_t segmentStart = 0;
    std::size_t pos = cut.skipPlain(text, 0);
    while (pos < text.size()) {
        const std::size_t length = cut.longest(text.substr(pos)).length;
        if (length == 0) {
            pos = cut.skipPlain(text, pos + 1);
            continue;
        }
        tries_->convertSegment(text.substr(segmentStart, pos - segmentStart), out, scratch);
        tries_->convertSegment(text.substr(pos, length), out, scratch);
        pos += length;
        segmentStart = pos;
        pos = cut.skipPlain(text, pos);
    }
    tries_->convertSegment(text.substr(segmentStart), out, scratch);
}

}  // namespace tessly::phrases
