#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The signature beautifier and the frameless converter on a real desktop: the copy seen by another
# program, the converter kept while hidden, dragged by its title strip, brought back by the launcher
# when minimised, and the program ending when only the hidden converter is left.
source "$(dirname "$0")/lib.sh"
start_desktop

position() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
moved_from() { [ "$(position "$1")" != "$2" ]; }

launcher=$(window_titled "Tessly BY ZIZODODA")
press "$launcher" Form1 QQ签名美化
signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
press "$signature" Form5 加符号
press "$signature" Form5 复制
expect_clipboard "↗℡个性签名╰☆" "signature copy"
wmctrl -i -c "$signature"
wait_for 10 "the signature window did not close" window_gone "$signature"  # it covers 繁体字转换

press "$launcher" Form1 繁体字转换
converter=$(window_titled "繁体字转换器 BY ZIZODODA")
wait_for 10 "converter on the taskbar" has_state "$converter" _NET_WM_STATE_SKIP_TASKBAR
[[ "$(xdotool getwindowgeometry "$converter")" == *"Geometry: 642x450"* ]] || fail "converter size"
# The prompt is selected when the window takes the focus: typing replaces it.
wait_for 10 "the converter did not take the focus" window_active "$converter"
xdotool type --window "$converter" "abc"
press "$converter" Form8 复制
expect_clipboard "abc" "converter copy"

# Drag by the title strip: the window manager moves the window once it has taken the pointer,
# so the pointer moves in steps until the window follows.
before=$(position "$converter")
drag_step() { moved_from "$converter" "$before" || { xdotool mousemove_relative 2 1 && false; }; }
xdotool mousemove --window "$converter" 300 20 mousedown 1
poll 10 drag_step || { xdotool mouseup 1; fail "the title strip does not drag the converter"; }
xdotool mouseup 1
# The window manager lets go of the pointer once it has seen the release; a click before that
# would go to it, not to the converter.
wait_for 10 "the pointer stays grabbed after the drag" "$X_PROBE" pointer-free

# hide_and_show_again COMMAND...: COMMAND hides the converter (not closes it: the program goes
# on), and the launcher shows it again with its text.
hide_and_show_again() {
    "$@"
    wait_for 10 "$* did not hide the converter" no_window_titled "^繁体字转换器"
    kill -0 "$TESSLY_PID" || fail "the program ended with the launcher open"
    hold_clipboard "held"
    press "$launcher" Form1 繁体字转换
    converter=$(window_titled "繁体字转换器 BY ZIZODODA")
    press "$converter" Form8 复制
    expect_clipboard "abc" "text lost by $*"
}
hide_and_show_again press "$converter" Form8 ×
# The window manager's close (Alt+F4 in openbox) only hides it too.
wait_for 10 "the converter is not active" window_active "$converter"
hide_and_show_again xdotool key alt+F4

press "$converter" Form8 −                          # minimises; it has no taskbar button
wait_for 10 "− did not minimise" has_state "$converter" _NET_WM_STATE_HIDDEN
press "$launcher" Form1 繁体字转换
wait_for 10 "launcher did not restore" lacks_state "$converter" _NET_WM_STATE_HIDDEN

# Minimised when the launcher closes: nothing else could bring it back, so it comes back on screen.
press "$converter" Form8 − 6                        # −, away from the first click on it
wait_for 10 "− did not minimise" has_state "$converter" _NET_WM_STATE_HIDDEN
wmctrl -i -c "$launcher"
wait_for 10 "the launcher did not close" window_gone "$launcher"
wait_for 10 "the minimised converter did not come back" lacks_state "$converter" _NET_WM_STATE_HIDDEN
wait_for 10 "the converter is not on screen" window_managed "$converter"

# With the launcher closed the converter still answers; hiding it leaves no window: the program
# ends.
hold_clipboard "held"
press "$converter" Form8 复制
expect_clipboard "abc"
kill -0 "$TESSLY_PID" || fail "the program ended while the converter was open"
press "$converter" Form8 ×
expect_exit "$TESSLY_PID"
echo "desktop: signature beautifier and converter passed"
