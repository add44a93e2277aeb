// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_engine.h"

#include <darts.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace tessly::phrases {
namespace {

// Darts' answer for a place no key goes on from.
constexpr int kNoNode = -2;

struct Match {
    std::size_t length = 0;  // code units; 0: no key
    int value = -1;          // the key's trie value, or -1 where `units` is the value
    std::array<char16_t, 2> units{};
};

// A dictionary's trie as Darts reads it, with what each code unit alone tells: the node it leads to
// from the root, and what it gives where no longer key matches, when that is one unit. The
// dictionary's filter of the two-unit beginnings of longer keys tells most places at once that only
// the one-unit key can match there: in prose nearly every character starts some longer key, but few
// pairs do.
class Trie {
  public:
    // A trie given `readable` stops at any other unit of the text it reads (apply).
    Trie(const Dictionary& dictionary, std::optional<UnitSet> alike,
         std::optional<UnitSet> readable = std::nullopt)
        : dictionary_(dictionary), alike_(alike), firstNodes_(0x10000, kNone), alone_(0x10000, 0) {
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
                // A value out of place is left to the trie, which tells where it was taken.
                const std::u16string_view key(&unit, 1);
                if (v < 0)
                    alone_[unit] = kAlone | unit;
                else if (value(v).size() == 1 && inPlace(key, value(v)))
                    alone_[unit] = kAlone | value(v)[0];
            });
        });
        // A unit no key starts with is settled alone, as itself; the others are counted.
        std::size_t firstUnits = 0;
        for (std::size_t unit = 0; unit < alone_.size(); ++unit) {
            if (firstNodes_[unit] == kNone)
                alone_[unit] = kAlone | kNoKey | static_cast<std::uint32_t>(unit);
            else
                ++firstUnits;
        }
        fewFirstUnits_ = firstUnits < kFewFirstUnits;
        // A unit to stop at settles nothing alone.
        for (std::size_t unit = 0; readable && unit < alone_.size(); ++unit) {
            if (!has(*readable, static_cast<char16_t>(unit))) {
                alone_[unit] = kStop;
                if (firstNodes_[unit] == kNone)
                    firstNodes_[unit] = kStopNode;
            }
        }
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
    // False where the text holds a unit to stop at: `out` then holds part of the answer.
    bool apply(std::u16string_view text, std::u16string& out, std::vector<Piece>* moved) const {
        const bool byRuns = fewFirstUnits_ || text.size() < kShortText;
        return byRuns ? applyByRuns(text, out, moved) : applyByBlocks(text, out, moved);
    }

    // Where few units start a key, text comes mostly in long runs of units no key starts with,
    // each passed on with a scan and one copy.
    bool applyByRuns(std::u16string_view text, std::u16string& out,
                     std::vector<Piece>* moved) const {
        const std::size_t outBase = out.size();
        std::size_t pos = 0;
        while (pos < text.size()) {
            const char16_t unit = text[pos];
            const std::uint32_t alone = alone_[unit];
            if ((alone & kNoKey) != 0) {
                std::size_t end = pos + 1;
                while (end < text.size() && (alone_[text[end]] & kNoKey) != 0)
                    ++end;
                out.append(text.substr(pos, end - pos));
                pos = end;
                continue;
            }
            if ((alone & kAlone) != 0 &&
                (pos + 1 == text.size() || !mayGoOn(unit, text[pos + 1]))) {
                out.push_back(static_cast<char16_t>(alone));
                ++pos;
                continue;
            }
            const std::optional<Match> match = keyAt(text, pos, alone);
            if (!match)
                return false;
            if (match->length == 0) {
                out.push_back(byItself(alone, unit));
                ++pos;
                continue;
            }
            const std::u16string_view found = valueOf(*match);
            tell(moved, text.substr(pos, match->length), pos, found, out.size() - outBase);
            out.append(found);
            pos += match->length;
        }
        return true;
    }

    // Where many units start a key, words, runs of ASCII and punctuation change at nearly every
    // character, and a branch on each unit's kind mispredicts at each change. So the text goes
    // by blocks: which places their unit settles alone is found for a whole block at once,
    // without a branch a unit, and only the places left open go to the filters, the table and
    // the trie, one by one.
    bool applyByBlocks(std::u16string_view text, std::u16string& out,
                       std::vector<Piece>* moved) const {
        const std::size_t outBase = out.size();
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t end = std::min(text.size(), pos + kBlock);
            const std::size_t at = out.size();
            out.resize(at + (end - pos));
            char16_t* const block = out.data() + at;
            // Each unit's answer alone, and its flags from alone_, a byte each, then a bit each:
            // the places whose unit settles nothing alone, and the places where a key starts
            // with the unit (the bits past the text's end are cleared).
            std::array<std::uint8_t, kBlock> flags{};
            for (std::size_t i = pos; i < end; ++i) {
                const std::uint32_t alone = alone_[text[i]];
                block[i - pos] = static_cast<char16_t>(alone);
                flags[i - pos] = static_cast<std::uint8_t>(alone >> 16);
            }
            std::uint64_t open = 0;
            std::uint64_t keys = 0;
            for (std::size_t k = 0; k < kBlock / 8; ++k) {
                std::uint64_t eight;
                std::memcpy(&eight, flags.data() + 8 * k, 8);
                open |= gather(~eight & kLowBits) << 8 * k;
                keys |= gather(~eight >> 2 & kLowBits) << 8 * k;
            }
            const std::uint64_t inText =
                end - pos == kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << (end - pos)) - 1;
            open &= inText;
            keys &= inText;
            // Of the places a key starts, those where a longer one may start too.
            for (std::uint64_t rest = keys & ~open; rest != 0; rest &= rest - 1) {
                const auto i = static_cast<std::size_t>(std::countr_zero(rest));
                const bool goesOn =
                    pos + i + 1 < text.size() && mayGoOn(text[pos + i], text[pos + i + 1]);
                open |= std::uint64_t{goesOn} << i;
            }
            std::size_t next = end;  // where the next block starts
            for (std::size_t settled = pos; open != 0; open &= open - 1) {
                const std::size_t place = pos + static_cast<std::size_t>(std::countr_zero(open));
                if (place < settled)
                    continue;  // inside the key matched before it
                const std::uint32_t alone = alone_[text[place]];
                const std::optional<Match> match = keyAt(text, place, alone);
                if (!match)
                    return false;
                if (match->length == 0) {
                    block[place - pos] = byItself(alone, text[place]);
                    settled = place + 1;
                    continue;
                }
                const std::u16string_view found = valueOf(*match);
                const std::size_t written = at + (place - pos);
                tell(moved, text.substr(place, match->length), place, found, written - outBase);
                settled = place + match->length;
                if (found.size() == match->length && settled <= end) {
                    std::copy(found.begin(), found.end(), block + (place - pos));
                    continue;
                }
                // A value of another length, or a key that reaches past the block: what the
                // block settled after it is out of place, so the next block starts after it.
                out.resize(written);
                out.append(found);
                next = settled;
                break;
            }
            pos = next;
        }
        return true;
    }

    // The longest key at a place that its unit does not settle alone; none where the unit or a
    // unit of the key is one to stop at.
    std::optional<Match> keyAt(std::u16string_view text, std::size_t place,
                               std::uint32_t alone) const {
        if ((alone & kStop) != 0)
            return std::nullopt;
        const Match match = matchAt(text, place, alone);
        for (std::size_t i = 1; i < match.length; ++i) {
            if ((alone_[text[place + i]] & kStop) != 0)
                return std::nullopt;
        }
        return match;
    }

    // What a unit gives where no key longer than itself matches.
    static char16_t byItself(std::uint32_t alone, char16_t unit) {
        return (alone & kAlone) != 0 ? static_cast<char16_t>(alone) : unit;
    }

    std::u16string_view valueOf(const Match& match) const {
        return match.value >= 0 ? value(match.value)
                                : std::u16string_view(match.units.data(), match.units.size());
    }

    // Adds the key at `place` to `moved` where its value, written at `from`, is not in place.
    void tell(std::vector<Piece>* moved, std::u16string_view key, std::size_t place,
              std::u16string_view found, std::size_t from) const {
        if (moved != nullptr && !inPlace(key, found))
            moved->push_back({place, place + key.size(), from, from + found.size()});
    }

    // The longest key at `pos`, where the filter of pairs allows a longer one than a unit. Most
    // such places start no key longer than two units: the table of two-unit keys settles them
    // without walking the trie. A length of 0 leaves the unit to its entry in alone_.
    Match matchAt(std::u16string_view text, std::size_t pos, std::uint32_t alone) const {
        const std::span<const std::uint64_t> table = dictionary_.twoUnitKeys;
        const std::span<const std::uint64_t> triples = dictionary_.triples;
        if (pos + 1 < text.size() && table.size() >= 2 && !triples.empty()) {
            const char16_t first = text[pos];
            const char16_t second = text[pos + 1];
            const bool third =
                pos + 2 < text.size() &&
                has(triples, tripleBit(first, second, text[pos + 2], triples.size()));
            if (!third) {
                const std::uint64_t key = pairKey(first, second);
                for (std::size_t slot = pairSlot(first, second, table.size());;
                     slot = (slot + 1) & (table.size() - 1)) {
                    const std::uint64_t entry = table[slot];
                    const auto units = static_cast<std::uint32_t>(entry);
                    if (entry >> 32 == key && units != 0)
                        return {2,
                                -1,
                                {static_cast<char16_t>(units >> 16), static_cast<char16_t>(units)}};
                    // A two-unit key whose value the trie holds, or none at all.
                    if (entry >> 32 == key)
                        return longest(text.substr(pos));
                    if (entry == 0)
                        break;
                }
                // No key of two units or more: the unit's own key, if any.
                if ((alone & kAlone) != 0)
                    return {};
            }
        }
        return longest(text.substr(pos));
    }

    static bool has(std::span<const std::uint64_t> filter, std::size_t bit) {
        return (filter[bit / 64] >> (bit % 64) & 1) != 0;
    }

    // The first place from `pos` on where a key might start.
    std::size_t skipPlain(std::u16string_view text, std::size_t pos) const {
        while (pos < text.size() && !starts(text[pos]))
            ++pos;
        return pos;
    }

  private:
    bool inPlace(std::u16string_view key, std::u16string_view value) const {
        if (key.size() != value.size())
            return false;
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (key[i] != value[i] && !(alike_ && has(*alike_, key[i]) && has(*alike_, value[i])))
                return false;
        }
        return true;
    }

    static bool has(UnitSet set, char16_t unit) { return (set[unit / 64] >> (unit % 64) & 1) != 0; }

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

    // Where a longer key than a unit may start with `first` then `second`: false means surely
    // not.
    bool mayGoOn(char16_t first, char16_t second) const {
        const std::span<const std::uint64_t> pairs = dictionary_.pairs;
        return pairs.empty() || has(pairs, pairBit(first, second, pairs.size()));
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
    // The unit is one to stop at; its first node is kStopNode, which no walk reads.
    static constexpr std::uint32_t kStop = 1u << 17;
    static constexpr std::uint32_t kStopNode = ~std::uint32_t{0};
    // No key starts with the unit, which is settled alone as itself.
    static constexpr std::uint32_t kNoKey = 1u << 18;
    // The places of one block, a bit each.
    static constexpr std::size_t kBlock = 64;
    // Below this many units that start a key, a dictionary is read by runs (the dictionaries at
    // hand: 60 and 117 such units against 3,866 and 5,169).
    static constexpr std::size_t kFewFirstUnits = 1000;
    // A text of a word or two is read by runs too: a block would check every place where a key
    // starts, and in such a text most of them lie inside the key matched at its start.
    static constexpr std::size_t kShortText = 8;
    static constexpr std::uint64_t kLowBits = 0x0101010101010101u;

    // The low bits of eight bytes, each 0 or 1, the first byte's lowest.
    static std::uint64_t gather(std::uint64_t bytes) { return (bytes * 0x0102040810204080u) >> 56; }

    Dictionary dictionary_;
    std::optional<UnitSet> alike_;
    Darts::DoubleArray trie_;
    std::vector<std::uint32_t> firstNodes_;
    std::vector<std::uint32_t> alone_;
    bool fewFirstUnits_ = false;
};

// The pieces of two stages one after the other, `first` from the text to what lies between and
// `second` from there to the answer: every stretch between that either moved, joined where they
// meet, with where it lies in the text and in the answer.
void compose(std::span<const Piece> first, std::span<const Piece> second, std::vector<Piece>& out) {
    constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
    const auto grown = [](const Piece& p) {
        return static_cast<std::ptrdiff_t>(p.outEnd - p.outStart) -
               static_cast<std::ptrdiff_t>(p.textEnd - p.textStart);
    };
    // What the pieces already passed added in length, in the first stage and in the second.
    std::ptrdiff_t firstGrew = 0;
    std::ptrdiff_t secondGrew = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() || j < second.size()) {
        const std::size_t start = std::min(i < first.size() ? first[i].outStart : kNowhere,
                                           j < second.size() ? second[j].textStart : kNowhere);
        const std::size_t textStart = start - static_cast<std::size_t>(firstGrew);
        const std::size_t outStart = start + static_cast<std::size_t>(secondGrew);
        std::size_t end = start;
        while (true) {
            if (i < first.size() && first[i].outStart <= end) {
                end = std::max(end, first[i].outEnd);
                firstGrew += grown(first[i++]);
            } else if (j < second.size() && second[j].textStart <= end) {
                end = std::max(end, second[j].textEnd);
                secondGrew += grown(second[j++]);
            } else {
                break;
            }
        }
        out.push_back({textStart, end - static_cast<std::size_t>(firstGrew), outStart,
                       end + static_cast<std::size_t>(secondGrew)});
    }
}

// What one conversion reuses from segment to segment.
struct Scratch {
    std::u16string read;
    std::u16string written;
    std::vector<Piece> moved;     // from the segment to what the last stage run wrote
    std::vector<Piece> stage;     // what one stage moved
    std::vector<Piece> composed;  // the two together
};

}  // namespace

struct Engine::Tries {
    std::unique_ptr<const Trie> segmentation;
    std::vector<std::unique_ptr<const Trie>> stages;

    // The stages one after another over one segment, each reading what the one before wrote; the
    // segment starts at `segmentStart` of the text, and its answer where `out` ends, `outStart`
    // after where the conversion's answer starts.
    // False where the first stage stopped at a unit it may not read.
    bool convertSegment(std::u16string_view segment, std::size_t segmentStart, std::u16string& out,
                        std::size_t outStart, Scratch& scratch, std::vector<Piece>* moved) const {
        if (segment.empty())
            return true;
        if (stages.empty()) {
            out.append(segment);
            return true;
        }
        std::vector<Piece>* track = moved != nullptr ? &scratch.moved : nullptr;
        scratch.moved.clear();
        std::u16string_view input = segment;
        for (std::size_t k = 0; k < stages.size(); ++k) {
            const bool last = k + 1 == stages.size();
            std::u16string& written = last ? out : scratch.written;
            if (!last)
                written.clear();
            std::vector<Piece>* stageMoved = k == 0             ? track
                                             : track != nullptr ? &scratch.stage
                                                                : nullptr;
            if (stageMoved != nullptr && k > 0)
                scratch.stage.clear();
            if (!stages[k]->apply(input, written, stageMoved))
                return false;
            if (k > 0 && track != nullptr && !(scratch.moved.empty() && scratch.stage.empty())) {
                scratch.composed.clear();
                compose(scratch.moved, scratch.stage, scratch.composed);
                scratch.moved.swap(scratch.composed);
            }
            if (!last) {
                scratch.read.swap(scratch.written);
                input = scratch.read;
            }
        }
        if (moved != nullptr) {
            for (const Piece& p : scratch.moved)
                moved->push_back({p.textStart + segmentStart, p.textEnd + segmentStart,
                                  p.outStart + outStart, p.outEnd + outStart});
        }
        return true;
    }
};

Engine::Engine(const Chain& chain, std::optional<UnitSet> alike, std::optional<UnitSet> readable) {
    auto tries = std::make_unique<Tries>();
    if (chain.segmentation != nullptr)
        tries->segmentation = std::make_unique<const Trie>(*chain.segmentation, alike);
    // Every unit of the text passes through the first stage, which alone reads the text itself.
    for (const Dictionary& stage : chain.stages)
        tries->stages.push_back(std::make_unique<const Trie>(
            stage, alike, tries->stages.empty() ? readable : std::nullopt));
    tries_ = std::move(tries);
}

Engine::~Engine() = default;

bool Engine::convert(std::u16string_view text, std::u16string& out,
                     std::vector<Piece>* moved) const {
    Scratch scratch;
    const std::size_t outBase = out.size();
    const auto convertSegment = [&](std::size_t start, std::size_t end) {
        return tries_->convertSegment(text.substr(start, end - start), start, out,
                                      out.size() - outBase, scratch, moved);
    };
    if (!tries_->segmentation)
        return convertSegment(0, text.size());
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
        if (!convertSegment(segmentStart, pos) || !convertSegment(pos, pos + length))
            return false;
        pos += length;
        segmentStart = pos;
        pos = cut.skipPlain(text, pos);
    }
    return convertSegment(segmentStart, text.size());
}

}  // namespace tessly::phrases
