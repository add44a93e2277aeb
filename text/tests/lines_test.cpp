// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lines.h"

#include <gtest/gtest.h>

namespace tessly::lines {

// Items are kept as given, with spaces and empty items included, so two empty items give exactly
// one CR LF.
TEST(JoinLines, CrLfBetweenItemsAndNothingAfterTheLast) {
    EXPECT_EQ(join({}), u"");
    EXPECT_EQ(join({u"a"}), u"a");
    EXPECT_EQ(join({u"a", u"", u" b "}), u"a\r\n\r\n b ");
    EXPECT_EQ(join({u"", u""}), u"\r\n");
}

}  // namespace tessly::lines
