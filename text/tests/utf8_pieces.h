// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "text/utf8.h"

namespace tessly::utf8 {

// The length of the longest prefix of `bytes` that does not end inside a multi-byte sequence: the
// tests cut a text there into pieces that decode on their own.
inline std::size_t completePrefix(std::string_view bytes) {
    // Step back over at most three continuation bytes to the last lead byte.
    std::size_t start = bytes.size();
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
        --start;
        if (!isContinuation(static_cast<unsigned char>(bytes[start]))) {
            const std::size_t length = sequenceLength(static_cast<unsigned char>(bytes[start]));
            return length != 0 && start + length > bytes.size() ? start : bytes.size();
        }
    }
    return bytes.size();
}

}  // namespace tessly::utf8
