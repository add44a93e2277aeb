// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/site.h"

#include <gtest/gtest.h>

namespace tessly::site {

// Only the site's name is capitalised; the caption, Latin or Chinese, stays as given.
TEST(Site, TitleNamesTheSiteInCapitals) {
    EXPECT_EQ(titleWith(u"Tessly"), u"Tessly BY ZIZODODA");
    EXPECT_EQ(titleWith(u"QQ个性签名美化工具"), u"QQ个性签名美化工具 BY ZIZODODA");
}

// An empty path gives the base address with no trailing slash.
TEST(Site, PagesAreTheBaseAddressAndAPath) {
    EXPECT_EQ(pageAddress(""), "https://zizododa.example");
    EXPECT_EQ(pageAddress("/fenzu/"), "https://zizododa.example/fenzu/");
}

}  // namespace tessly::site
