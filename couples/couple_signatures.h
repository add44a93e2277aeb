// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tessly::couples {

// The couple signature collection: 40 pairs of QQ signatures written to match, one line for each
// partner, 80 lines in all. Every line ends with CR LF, the last one included.
std::u16string_view signatures();

}  // namespace tessly::couples
