// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 at the edge of the command-line filter: strict on the way in, exact on the way out.
namespace tessly::utf8 {

// The UTF-16 form of well-formed UTF-8, or nothing (with the byte offset of the first fault in
// *badOffset) if the bytes hold an overlong form, an encoded surrogate, a code point past U+10FFFF,
// a stray continuation byte or a truncated sequence.
std::optional<std::u16string> decode(std::string_view bytes, std::size_t* badOffset = nullptr);

// The same into `out`, which it replaces (its room is reused): false, with `out` unspecified, on
// malformed input.
bool decodeInto(std::string_view bytes, std::u16string& out, std::size_t* badOffset = nullptr);

// UTF-8 of a UTF-16 text; a lone surrogate (which well-formed input never yields) becomes U+FFFD.
std::string encode(std::u16string_view text);

// The same, appended to `out`.
void encodeAppend(std::u16string_view text, std::string& out);

// Bytes in the sequence a lead byte starts, or 0 if it cannot start one.
std::size_t sequenceLength(unsigned char lead);

bool isContinuation(unsigned char byte);

}  // namespace tessly::utf8
