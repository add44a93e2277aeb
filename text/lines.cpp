// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lines.h"

namespace tessly::lines {

// The separator goes before every item but the first, so an empty list gives the empty text and a
// single item comes back unchanged.
std::u16string join(const std::vector<std::u16string>& items) {
    std::u16string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            joined += u"\r\n";
        joined += items[i];
    }
    return joined;
}

}  // namespace tessly::lines
