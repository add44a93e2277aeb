#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the nickname beautifier on a real desktop: what reaches another program's
# clipboard, the taskbar hints, and the program ending when its last window closes.
source "$(dirname "$0")/lib.sh"
start_desktop

# frame_centred WINDOW: the window with its frame (as the window manager reports it) lies at the
# centre of the screen, within a pixel. xwininfo, not xdotool: xdotool's position of a framed
# window counts the title bar twice.
frame_centred() {
    local info x y w h left right top bottom
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ -n "$bottom" ] || return 1
    local dx=$(((2 * (x - left) + w + left + right) - 1024)) dy=$(((2 * (y - top) + h + top + bottom) - 768))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

launcher=$(window_titled "Tessly BY ZIZODODA")
has_state "$launcher" SKIP_TASKBAR && fail "the launcher must have a taskbar button"
wait_for 10 "the launcher and its frame are not centred" frame_centred "$launcher"

press "$launcher" Form1 QQ网名美化
tool=$(window_titled "QQ网名美化工具")
wait_for 10 "tool window on the taskbar" has_state "$tool" _NET_WM_STATE_SKIP_TASKBAR
wait_for 10 "the tool and its frame are not centred" frame_centred "$tool"

press "$tool" Form4 开始生成
press "$tool" Form4 复制全部
expected=$(printf '〓◇我的网名╰☆\r\n╰☆我的网名＾★\r\n↗||我的网名℡↘の\r\noοゞ我的网名oοゞ\r\n︶ㄣ我的网名ㄜ︵\r\n^_^我的网名≈⊙' | od -An -tx1 | tr -d ' \n')
poll 10 clipboard_hex_is "$expected" || fail "copy all: clipboard holds $(clipboard_text)"

press "$tool" Form4 Label12                        # style 2, previewed
press "$tool" Form4 复制当前
expect_clipboard "╰☆我的网名＾★" "copy current"

# Close the launcher first: the tool stays, and still answers; closing it ends the program.
wmctrl -i -c "$launcher"
wait_for 10 "the launcher did not close" window_gone "$launcher"
hold_clipboard "held"
press "$tool" Form4 复制当前 10                      # away from the last click on it
expect_clipboard "╰☆我的网名＾★"
kill -0 "$TESSLY_PID" || fail "the program ended while a tool was open"
wmctrl -i -c "$tool"
expect_exit "$TESSLY_PID"
echo "desktop: launcher and nickname beautifier passed"
