// SPDX-License-Identifier: GPL-3.0-or-later
#include "nickname/nickname_styles.h"

namespace tessly::nickname {

// Reserves the total length once, then appends prefix, the whole nickname and suffix; an empty
// nickname gives just the frame.
std::u16string apply(const Style& style, std::u16string_view nickname) {
    std::u16string out;
    out.reserve(style.prefix.size() + nickname.size() + style.suffix.size());
    out.append(style.prefix).append(nickname).append(style.suffix);
    return out;
}

}  // namespace tessly::nickname
