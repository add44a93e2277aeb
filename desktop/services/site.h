// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The publisher site: its name in window titles and the pages that buttons open.
namespace tessly::site {

inline constexpr std::u16string_view kName = u"ZIzododa";
inline constexpr std::string_view kBaseAddress = "https://zizododa.example";

// "<caption> BY ZIZODODA": how a window title names the site.
std::u16string titleWith(std::u16string_view caption);

// The base address followed by the page's path ("" for the home page itself).
std::string pageAddress(std::string_view path);

}  // namespace tessly::site
