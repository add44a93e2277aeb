#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes from a program that holds the clipboard or the primary selection and has stopped
# answering (a stopped xclip), by each route (keys, context menu, middle click), into each kind of
# box of each kind of window. Qt waits its 5 s clipboard timeout for such an owner: the program must
# wait it once per paste, not crash, and keep the box's text (all of it selected, where a route
# would paste over a selection).
source "$(dirname "$0")/lib.sh"
start_desktop
HUNG=
trap 'kill -CONT $HUNG 2>/dev/null || true; kill $TESSLY_PID $HUNG 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT

selection_is() { [ "$(timeout 2 xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }
# The clipboard's bytes, read with a short wait: the program may be frozen in a paste.
clipboard_now() { timeout 0.5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
clipboard_now_is() { [ "$(clipboard_now)" = "$1" ]; }
expect_clipboard_bytes() {
    poll 10 clipboard_now_is "$1" || fail "$2 was lost or changed: $(clipboard_text)"
}
clipboard_now_is_not() { [ -n "$(clipboard_now)" ] && [ "$(clipboard_now)" != "$1" ]; }
pointer_grabbed() { ! "$X_PROBE" pointer-free; }
sentinel=$(printf 'sentinel' | od -An -tx1 | tr -d ' \n')

# Clicks each "x,y" of a list in a window.
click_all() {
    local window=$1 point
    for point in $2; do click "$window" "${point%,*}" "${point#*,}"; done
}

# paste_case WINDOW NAME BOX-POINT COPY-POINTS ROUTE SELECTION
paste_case() {
    local window=$1 name=$2 box=$3 copy=$4 route=$5 selection=$6 before took watch elapsed
    # What the window's copy gives before the paste: the box's text.
    hold_clipboard "sentinel"
    click_all "$window" "$copy"
    wait_for 10 "$name: the copy does not arrive" clipboard_now_is_not "$sentinel"
    before=$(clipboard_now)
    click_all "$window" "$box"
    # Qt gives keys to its window that has the focus: the one clicked, once the focus is there.
    wait_for 10 "$name: the window does not take the focus" window_active "$window"
    xdotool key --window "$window" ctrl+a
    [ "$selection" = primary ] && hold_clipboard "sentinel"
    # The owner that stops answering, once it has the selection.
    printf 'held' | xclip -i -selection "$selection" -quiet >/dev/null 2>&1 &
    HUNG=$!
    wait_for 10 "xclip does not hold the $selection selection" selection_is "$selection" held
    kill -STOP "$HUNG"
    # The copy after the paste makes the program the clipboard's owner once it answers again.
    took=$(mktemp)
    "$X_PROBE" owner-change CLIPBOARD 60 >"$took" &
    watch=$!
    case $route in
        Ctrl+V) xdotool key --window "$window" ctrl+v ;;
        Shift+Insert) xdotool key --window "$window" shift+Insert ;;
        menu)
            xdotool mousemove --window "$window" "${box%,*}" "${box#*,}" click 3
            wait_for 20 "$name: no context menu" pointer_grabbed
            xdotool key p ;;
        middle) xdotool mousemove --window "$window" "${box%,*}" "${box#*,}" click 2 ;;
    esac
    click_all "$window" "$copy"
    wait "$watch" || fail "$name, $route: the program did not answer within 60 s"
    elapsed=$(cat "$took")
    kill -0 "$TESSLY_PID" || fail "$name, $route: the program ended"
    expect_clipboard_bytes "$before" "$name, $route: the box's text"
    # Let go, xclip ends by itself if the copy took its selection.
    kill -CONT "$HUNG"
    kill "$HUNG" 2>/dev/null || true
    wait "$HUNG" || true
    HUNG=
    # At least the 5 s wait, or the stopped owner was never asked; under two such waits.
    [ "$elapsed" -ge 4500 ] || fail "$name, $route: over after ${elapsed} ms: the owner was not asked"
    [ "$elapsed" -lt 9000 ] || fail "$name, $route: the paste froze the program ${elapsed} ms"
    echo "$name, $route from the $selection selection: nothing lost, answered after ${elapsed} ms"
}

# open_tool LAUNCHER-POINT TITLE: one window at a time, so that no other covers it.
open_tool() {
    click "$launcher" "${1%,*}" "${1#*,}"
    window_titled "$2"
}
close_tool() {
    wmctrl -i -c "$1"
    wait_for 10 "the window did not close" window_gone "$1"
}

launcher=$(window_titled "Tessly BY ZIZODODA")

converter=$(open_tool 322,315 "繁体字转换器")       # the frameless window, a multi-line box
paste_case "$converter" converter 300,200 276,415 Ctrl+V clipboard
paste_case "$converter" converter 300,200 276,415 menu clipboard
paste_case "$converter" converter 300,200 276,415 middle primary
click "$converter" 627 19                           # × hides it
wait_for 10 "× did not hide the converter" window_gone "$converter"

art=$(open_tool 201,256 "QQ个性资料制作")           # a tool window, a multi-line box
paste_case "$art" "profile art" 200,130 319,333 Shift+Insert clipboard
paste_case "$art" "profile art" 200,130 319,333 middle primary
close_tool "$art"

couples=$(open_tool 201,316 "QQ情侣个性签名")
paste_case "$couples" "couple sheet" 200,180 327,333 Ctrl+V clipboard
paste_case "$couples" "couple sheet" 200,180 327,333 middle primary
close_tool "$couples"

nickname=$(open_tool 321,256 "QQ网名美化工具")      # a one-line box with a byte limit
paste_case "$nickname" nickname 380,91 "69,202 300,202" Ctrl+V clipboard
paste_case "$nickname" nickname 380,91 "69,202 300,202" menu clipboard
paste_case "$nickname" nickname 380,91 "69,202 300,202" middle primary
close_tool "$nickname"

signature=$(open_tool 440,258 "QQ个性签名美化工具")  # a one-line box
paste_case "$signature" signature 180,118 328,200 Shift+Insert clipboard
paste_case "$signature" signature 180,118 328,200 middle primary
close_tool "$signature"
echo "desktop: pastes from a stopped clipboard owner passed"
