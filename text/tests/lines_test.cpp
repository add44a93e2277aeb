// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lines.h"

#include <gtest/gtest.h>

namespace tessly {

TEST(JoinLines, CrLfBetweenItemsAndNothingAfterTheLast) {
    EXPECT_EQ(joinLines({}), u"");
    EXPECT_EQ(joinLines({u"a"}), u"a");
    EXPECT_EQ(joinLines({u"a", u"", u" b "}), u"a\r\n\r\n b ");
    EXPECT_EQ(joinLines({u"", u""}), u"\r\n");
}

}  // namespace tessly
