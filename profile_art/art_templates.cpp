// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_art/art_templates.h"

#include <vector>

#include "text/lines.h"

namespace tessly::art {
namespace {

// Box-drawing art made for a Song face in which every non-ASCII character is two ASCII characters
// wide. The ideographic spaces (U+3000) of the true-love piece are written as escapes so they stay
// visible; the double-box piece really closes its third box with the character that opens it.
constexpr std::u16string_view kSmallHouse[] = {
    u" ╱◥██◣⌒╮",
    u" ︱田︱田田|",
    u" ──────",
};
constexpr std::u16string_view kWordBoxes[] = {
    u"┏┳┓┏┳┓┏┳┓┏┳┓┏┳┓",
    u"┣我┫┣很┫┣喜┫┣欢┫┣你┫",
    u"┗┻┛┗┻┛┗┻┛┗┻┛┗┻┛",
};
constexpr std::u16string_view kProgressBar[] = {
    u"┏━━━━━━━━━━━┓",
    u"┃▉▉▉▉▉▉▉▉ 95.9%┃",
    u"┗━━━━━━━━━━━┛ ",
};
constexpr std::u16string_view kBallWords[] = {
    u"╭︽╮      ╭︽╮       ╭︽╮",
    u"(.該.)╭︽╮(.麼.)╭︽╮ (.記.) ╭︽╮",
    u"╰︾╯(.怎.)╰︾╯(.忘.) ╰︾╯ (.妳.)",
    u"      ╰︾╯      ╰︾╯        ╰︾╯",
};
constexpr std::u16string_view kCuteDolls[] = {
    u" .   ╭~~~★        ╭~~~☆",
    u"╱︶(o'.''o)︶╲╱︶(-'.''-)︶╲",
    u" ~︶ (~)_(~)`︶~~︶ (~)_(~)`︶",
};
constexpr std::u16string_view kTwoFigures[] = {
    u"    ●╭○╮",
    u"☆ /█∨█\\ ☆",
    u"    ∏  ∏ ",
};
constexpr std::u16string_view kTrueLove[] = {
    u"█☆(_眞◢██◣ █愛↗█ *◢██◣ ☆",
    u"█ \u3000≈ █*_¤█ █ ㊣ █\u3000█▅▅█ ",
    u"█ *\u3000◎█(_的█ ◥◣◢◤\u3000█妳◎≈ ┊",
    u"███◣◥██◤☆ ◥◤ ★ ◥██◤ ☆",
};
constexpr std::u16string_view kDoubleBoxes[] = {
    u"╔╦╗ ╔╦╗ ╔╦╗ ╔╦╗",
    u"╠壞╣ ╠菂╣ ╠彻╠ ╠底╣",
    u"╚╩╝ ╚╩╝ ╚╩╝ ╚╩╝",
};
constexpr std::u16string_view kHollowLove[] = {
    u"╔╗              ╔╗╔╗",
    u"║║╔☆╦╦╦═╗║╚╝╠☆╦╦╗",
    u"║╚╣║║║║╩╣╚╗╔╣║║║║",
    u"╚═╩═╩═╩═☆  ╚╝╚═╩═╝",
};
constexpr std::u16string_view kWallAndFence[] = {
    u"┳┻┳┻┳┻┳┻┳┻┳┻┳┻",
    u"┻┳┻┳┻┳┻┳┻┳┻┳┻┳",
    u"┳┻┳┻┳┻┳┻┳┻┳┻┳┻",
    u"╬╬╬╬╬╬╬╬╬╬╬╬╬╬╬╬╬╬ ",
};

}  // namespace

const std::array<ArtTemplate, 10> kTemplates{{
    {u"小房子", kSmallHouse},
    {u"文字框", kWordBoxes},
    {u"进度条", kProgressBar},
    {u"花球字", kBallWords},
    {u"可爱娃娃", kCuteDolls},
    {u"俩小人", kTwoFigures},
    {u"真的爱你", kTrueLove},
    {u"双线框", kDoubleBoxes},
    {u"空心LOVE", kHollowLove},
    {u"墙和栅栏", kWallAndFence},
}};

std::u16string placed(const ArtTemplate& art) {
    return lines::join(std::vector<std::u16string>(art.lines.begin(), art.lines.end()));
}

}  // namespace tessly::art
