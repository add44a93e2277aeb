// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature/signature_rules.h"

#include <algorithm>

#include "text/utf16.h"

namespace tessly::signature {
namespace {

// Gathers short appends into pieces of about kPiece units; a long run is handed over as it is.
// Every append is whole characters, so no piece ends inside a surrogate pair.
class Pieces {
  public:
    explicit Pieces(const TakePiece& take) : take_(take) { gathered_.reserve(kPiece + 2); }
    ~Pieces() = default;
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    void append(std::u16string_view units) {
        if (units.size() >= kPiece) {
            flush();
            take_(units);
            return;
        }
        gathered_.append(units);
        if (gathered_.size() >= kPiece)
            flush();
    }

    void flush() {
        if (!gathered_.empty())
            take_(gathered_);
        gathered_.clear();
    }

  private:
    static constexpr std::size_t kPiece = 1 << 14;

    const TakePiece& take_;
    std::u16string gathered_;
};

std::u16string joined(void (*inPieces)(std::u16string_view, const TakePiece&),
                      std::u16string_view text, std::size_t room) {
    std::u16string out;
    out.reserve(room);
    inPieces(text, [&out](std::u16string_view piece) { out.append(piece); });
    return out;
}

constexpr std::u16string_view kHead = u"\u2197\u2121";  // ↗℡
constexpr std::u16string_view kTail = u"\u2570\u2606";  // ╰☆

// How many times `pair` stands back to back from `pos` on.
std::size_t runOf(std::u16string_view text, std::size_t pos, std::u16string_view pair) {
    std::size_t count = 0;
    while (text.substr(pos + count * pair.size(), pair.size()) == pair)
        ++count;
    return count;
}

}  // namespace

std::u16string addSpaces(std::u16string_view text) {
    return joined(addSpacesInPieces, text, 2 * text.size());
}

std::u16string addSymbols(std::u16string_view text) {
    return joined(addSymbolsInPieces, text, text.size() + kHead.size() + kTail.size());
}

// Each character with its space, the ends trimmed and the pairs of spaces removed, leaves every
// run of spaces between two characters (one character's own and two for each space of the text:
// an odd number) one space, so the result is the characters other than spaces joined by one.
void addSpacesInPieces(std::u16string_view text, const TakePiece& take) {
    Pieces out(take);
    bool first = true;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf16::characterLength(text, pos);
        if (text[pos] != u' ') {
            if (!first)
                out.append(u" ");
            out.append(text.substr(pos, length));
            first = false;
        }
        pos += length;
    }
    out.flush();
}

// Neither pair overlaps itself or the other, and collapsing one pair's runs leaves at least one of
// it, so the two passes act on separate runs: a run of n of a pair, counting the frame's, becomes
// n - n / 2 (the left-to-right pass takes them two by two).
void addSymbolsInPieces(std::u16string_view text, const TakePiece& take) {
    Pieces out(take);
    const auto collapsed = [&out](std::u16string_view pair, std::size_t run) {
        for (std::size_t k = 0; k < run - run / 2; ++k)
            out.append(pair);
    };
    const std::size_t heads = runOf(text, 0, kHead);
    collapsed(kHead, heads + 1);
    bool tailTaken = false;
    std::size_t pos = heads * kHead.size();
    while (pos < text.size()) {
        // The next pair's place, or the text's end.
        std::u16string_view pair;
        std::size_t hit = text.find_first_of(u"\u2197\u2570", pos);
        for (; hit != std::u16string_view::npos;
             hit = text.find_first_of(u"\u2197\u2570", hit + 1)) {
            pair = text[hit] == kHead[0] ? kHead : kTail;
            if (text.substr(hit, pair.size()) == pair)
                break;
        }
        hit = std::min(hit, text.size());
        if (hit > pos)
            out.append(text.substr(pos, hit - pos));
        if (hit == text.size())
            break;
        const std::size_t run = runOf(text, hit, pair);
        pos = hit + run * pair.size();
        // The frame's tail joins a run of tails that ends the text.
        tailTaken = pair == kTail && pos == text.size();
        collapsed(pair, run + (tailTaken ? 1 : 0));
    }
    if (!tailTaken)
        collapsed(kTail, 1);
    out.flush();
}

}  // namespace tessly::signature
