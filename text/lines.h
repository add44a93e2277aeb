// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tessly::lines {

// Items joined into one copied text: CR LF between each two, nothing after the last.
std::u16string join(const std::vector<std::u16string>& items);

}  // namespace tessly::lines
