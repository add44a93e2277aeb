#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The signature beautifier and the frameless converter on a real desktop: the copy seen by another
# program, the converter kept while hidden, dragged by its title strip, brought back by the launcher
# when minimised, and the program ending when only the hidden converter is left.
source "$(dirname "$0")/lib.sh"
start_desktop

visible() { xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1; }
position() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }

launcher=$(window_titled "Tessly BY ZIZODODA")
click "$launcher" 440 258                           # QQ签名美化
signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
click "$signature" 136 152                          # 加符号
click "$signature" 328 200                          # 复制
[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "↗℡个性签名╰☆" ] || fail "signature copy"
wmctrl -i -c "$signature"

click "$launcher" 322 315                           # 繁体字转换
converter=$(window_titled "繁体字转换器 BY ZIZODODA")
xprop -id "$converter" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "converter on the taskbar"
xdotool getwindowgeometry "$converter" | grep -q "Geometry: 642x450" || fail "converter size"
xdotool type --window "$converter" "abc"            # the prompt is selected: typing replaces it
click "$converter" 276 415                          # 复制
[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "abc" ] || fail "converter copy"

before=$(position "$converter")
xdotool mousemove --window "$converter" 300 20 mousedown 1
sleep 0.2
xdotool mousemove_relative 60 40
sleep 0.2
xdotool mouseup 1
sleep 0.3
[ "$(position "$converter")" != "$before" ] || fail "the title strip does not drag the converter"

click "$converter" 627 19                           # × hides
visible "繁体字转换器" && fail "× did not hide the converter"
kill -0 "$TESSLY_PID" || fail "the program ended with the launcher open"
click "$launcher" 322 315
converter=$(window_titled "繁体字转换器 BY ZIZODODA")
click "$converter" 276 415
[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "abc" ] || fail "text lost while hidden"

click "$converter" 587 12                           # − minimises; it has no taskbar button
xprop -id "$converter" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || fail "− did not minimise"
click "$launcher" 322 315
sleep 0.3
xprop -id "$converter" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN && fail "launcher did not restore"

# With the launcher closed, hiding the converter leaves no window: the program ends.
wmctrl -i -c "$launcher"
sleep 0.3
kill -0 "$TESSLY_PID" || fail "the program ended while the converter was open"
click "$converter" 627 19
expect_exit "$TESSLY_PID"
echo "desktop: signature beautifier and converter passed"
