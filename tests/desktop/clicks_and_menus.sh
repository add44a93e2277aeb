#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real double-clicks and the converter box's context menu on a real desktop: a double-click on a
# hot spot is one click, and a context-menu Cut, Delete or Paste acts on the part that is selected.
source "$(dirname "$0")/lib.sh"
start_desktop

# Puts text on the clipboard from another program and waits until it is served.
own_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
    wait_for 10 "the clipboard holds '$1'" clipboard_is "$1"
}
clipboard_is() { [ "$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)" = "$1" ]; }
clipboard_is_not() { ! clipboard_is "$1"; }

# What the program put on the clipboard after the clipboard held $1. The program answers a request
# for the clipboard only after the clicks and keys sent before it, so once it owns the clipboard,
# the text read is what they left.
clipboard_after() {
    wait_for 10 "the program took the clipboard" clipboard_is_not "$1"
    xclip -o -selection clipboard -t UTF8_STRING
}

# True while one of the program's context menus is shown: a window of its own that the window
# manager does not manage.
menu_shown() {
    local id
    for id in $(xdotool search --onlyvisible --class tessly 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes" && return 0
    done
    return 1
}
menu_gone() { ! menu_shown; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

launcher=$(window_titled "Tessly BY ZIZODODA")

# Double-clicks: the second press is no click.
press "$launcher" Form1 QQ留言符号
symbols=$(window_titled "QQ留言代码符号提取器")
own_clipboard sentinel
press "$symbols" Form6 雪花                         # its code goes into the box
on_control "$symbols" Form6 复制 click --repeat 2 1  # double-clicked
code=$(clipboard_after sentinel)
[ "$code" = "[fts=6][ftf=Wingdings]T[/ft][/ft]" ] || fail "double-click on 复制 copied '$code'"
wmctrl -i -c "$symbols"
wait_for 10 "the symbol window did not close" window_gone "$symbols"  # it covers 繁体字转换

press "$launcher" Form1 繁体字转换
converter=$(window_titled "繁体字转换器 BY ZIZODODA")
wait_for 10 "the converter is not active" active "$converter"
own_clipboard 干扰
xdotool key ctrl+v                                  # replaces the selected prompt
on_control "$converter" Form8 转繁体 click --repeat 2 1  # double-clicked
press "$converter" Form8 复制
converted=$(clipboard_after 干扰)
[ "$converted" = "干擾" ] || fail "double-click on 转繁体 converted 干扰 to '$converted'"

# The context menu, opened with a right click and chosen with keys, on "world" of "hello world".
for row in "Delete|Up Up Return|hello " "Cut|t|hello " "Paste|p|hello there"; do
    IFS='|' read -r entry keys expected <<<"$row"
    own_clipboard there
    xdotool key ctrl+a type "hello world"
    xdotool key ctrl+End shift+ctrl+Left
    on_control "$converter" Form8 Text1 click 3
    wait_for 10 "no context menu for $entry" menu_shown
    # shellcheck disable=SC2086
    xdotool key $keys
    wait_for 10 "the context menu stays after $entry" menu_gone
    press "$converter" Form8 复制
    left=$(clipboard_after there)
    [ "$left" = "$expected" ] || fail "context menu $entry left '$left', not '$expected'"
done
press "$converter" Form8 ×                          # hides it
wait_for 10 "× did not hide the converter" window_gone "$converter"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
echo "desktop: double-clicks and the context menu passed"
