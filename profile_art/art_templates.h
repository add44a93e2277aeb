// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tessly::art {

// What the profile box shows when the window opens.
inline constexpr std::u16string_view kLoadText = u"QQ个性资料编辑框";

// A piece of profile art: its button's caption and its lines, top first. Leading and trailing
// spaces are part of the art.
struct ArtTemplate {
    std::u16string_view caption;
    std::span<const std::u16string_view> lines;
};

// The ten pieces in the order of their buttons on the screen, row by row.
extern const std::array<ArtTemplate, 10> kTemplates;

// The text a piece puts into the box: its lines with CR LF between them, nothing after the last.
std::u16string placed(const ArtTemplate& art);

}  // namespace tessly::art
