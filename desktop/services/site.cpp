// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/site.h"

namespace tessly::site {

// Only the ASCII letters a to z are raised to capitals; any other code unit is kept as it is, so
// "ZIzododa" becomes "ZIZODODA".
std::u16string titleWith(std::u16string_view caption) {
    std::u16string title(caption);
    title += u" BY ";
    for (char16_t c : kName)
        title.push_back(c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c);
    return title;
}

std::string pageAddress(std::string_view path) {
    // No slash is added between the two parts, so the path brings its own; "" gives the bare base
    // address.
    return std::string(kBaseAddress) + std::string(path);
}

}  // namespace tessly::site
