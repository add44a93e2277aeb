#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the nickname beautifier on a real desktop: what reaches another program's
# clipboard, the taskbar hints, and the program ending when its last window closes.
source "$(dirname "$0")/lib.sh"
start_desktop

launcher=$(window_titled "Tessly BY ZIZODODA")
xprop -id "$launcher" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the launcher must have a taskbar button"

click "$launcher" 321 256                           # QQ网名美化
tool=$(window_titled "QQ网名美化工具")
xprop -id "$tool" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "tool window on the taskbar"

click "$tool" 69 202                                # 开始生成
click "$tool" 300 202                               # 复制全部
expected=$(printf '〓◇我的网名╰☆\r\n╰☆我的网名＾★\r\n↗||我的网名℡↘の\r\noοゞ我的网名oοゞ\r\n︶ㄣ我的网名ㄜ︵\r\n^_^我的网名≈⊙' | od -An -tx1 | tr -d ' \n')
[ "$(clipboard_hex)" = "$expected" ] || fail "copy all: clipboard holds $(xclip -o -selection clipboard -t UTF8_STRING)"

click "$tool" 100 285                               # style 2, previewed
click "$tool" 183 201                               # 复制当前
[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "╰☆我的网名＾★" ] || fail "copy current"

# Close the launcher first: the tool stays; closing it ends the program.
wmctrl -i -c "$launcher"
sleep 0.3
kill -0 "$TESSLY_PID" || fail "the program ended while a tool was open"
wmctrl -i -c "$tool"
expect_exit "$TESSLY_PID"
echo "desktop: launcher and nickname beautifier passed"
