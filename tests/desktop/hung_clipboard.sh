#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes from a program that holds the clipboard or the primary selection and has stopped
# answering (a stopped xclip, or x_probe's owner that never answers), by each route (keys, context
# menu, middle click), into each kind of box of each kind of window. A paste waits for such an
# owner until its deadline: the program must ask it once per paste, not crash, and keep the box's
# text (all of it selected, where a route would paste over a selection).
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

# Clicks each control of a list of FORM/CONTROL in a window.
click_all() {
    local window=$1 control
    for control in $2; do press "$window" "${control%/*}" "${control#*/}"; done
}

# paste_case WINDOW NAME BOX COPY-BUTTONS ROUTE SELECTION OWNER (controls as FORM/CONTROL)
# OWNER is "xclip", an xclip that holds the selection and is then stopped, or "probe", x_probe's
# owner that never answers and counts what it is asked: one question a paste, its list of formats.
paste_case() {
    local window=$1 name=$2 box=$3 copy=$4 route=$5 selection=$6 owner=$7 before asked watch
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
    # The owner that never answers, once it has the selection.
    asked=$(mktemp)
    if [ "$owner" = xclip ]; then
        printf 'held' | xclip -i -selection "$selection" -quiet >/dev/null 2>&1 &
        HUNG=$!
        wait_for 10 "xclip does not hold the $selection selection" selection_is "$selection" held
        kill -STOP "$HUNG"
        # The copy after the paste makes the program the clipboard's owner once it answers again.
        "$X_PROBE" owner-change CLIPBOARD 60 >/dev/null &
        watch=$!
    else
        "$X_PROBE" owner-that silent "${selection^^}" 60 >"$asked" &
        HUNG=$!
        watch=$HUNG
        wait_for 10 "x_probe does not hold the $selection selection" grep -q ready "$asked"
    fi
    case $route in
        Ctrl+V) xdotool key --window "$window" ctrl+v ;;
        Shift+Insert) xdotool key --window "$window" shift+Insert ;;
        menu)
            on_control "$window" "${box%/*}" "${box#*/}" click 3
            wait_for 20 "$name: no context menu" pointer_grabbed
            xdotool key p ;;
        middle) on_control "$window" "${box%/*}" "${box#*/}" click 2 ;;
    esac
    click_all "$window" "$copy"
    wait "$watch" || fail "$name, $route: the program did not answer within 60 s"
    kill -0 "$TESSLY_PID" || fail "$name, $route: the program ended"
    expect_clipboard_bytes "$before" "$name, $route: the box's text"
    if [ "$owner" = xclip ]; then
        # Let go, xclip ends by itself if the copy took its selection.
        kill -CONT "$HUNG"
        kill "$HUNG" 2>/dev/null || true
        wait "$HUNG" || true
    else
        local questions
        questions=$(tail -n 1 "$asked")
        [ "$questions" = "targets 1 data 0" ] ||
            fail "$name, $route: the paste asked the owner $questions, not once for its formats"
    fi
    HUNG=
    echo "$name, $route from the $selection selection held by $owner: nothing lost"
}

# open_tool LAUNCHER-BUTTON TITLE: one window at a time, so that no other covers it.
open_tool() {
    press "$launcher" Form1 "$1"
    window_titled "$2"
}
close_tool() {
    wmctrl -i -c "$1"
    wait_for 10 "the window did not close" window_gone "$1"
}

launcher=$(window_titled "Tessly BY ZIZODODA")

converter=$(open_tool 繁体字转换 "繁体字转换器")       # the frameless window, a multi-line box
paste_case "$converter" converter Form8/Text1 Form8/复制 Ctrl+V clipboard xclip
paste_case "$converter" converter Form8/Text1 Form8/复制 menu clipboard probe
paste_case "$converter" converter Form8/Text1 Form8/复制 Ctrl+V clipboard probe
paste_case "$converter" converter Form8/Text1 Form8/复制 middle primary probe
paste_case "$converter" converter Form8/Text1 Form8/复制 middle primary xclip
press "$converter" Form8 ×                          # hides it
wait_for 10 "× did not hide the converter" window_gone "$converter"

art=$(open_tool QQ个性资料 "QQ个性资料制作")           # a tool window, a multi-line box
paste_case "$art" "profile art" Form3/RichTextBox1 Form3/复制资料 Shift+Insert clipboard probe
paste_case "$art" "profile art" Form3/RichTextBox1 Form3/复制资料 middle primary probe
close_tool "$art"

couples=$(open_tool QQ情侣签名 "QQ情侣个性签名")
paste_case "$couples" "couple sheet" Form7/Text1 Form7/复制全部 Ctrl+V clipboard probe
paste_case "$couples" "couple sheet" Form7/Text1 Form7/复制全部 middle primary probe
close_tool "$couples"

nickname=$(open_tool QQ网名美化 "QQ网名美化工具")      # a one-line box with a byte limit
paste_case "$nickname" nickname Form4/Text1 "Form4/开始生成 Form4/复制全部" Ctrl+V clipboard probe
paste_case "$nickname" nickname Form4/Text1 "Form4/开始生成 Form4/复制全部" menu clipboard probe
paste_case "$nickname" nickname Form4/Text1 "Form4/开始生成 Form4/复制全部" middle primary xclip
close_tool "$nickname"

signature=$(open_tool QQ签名美化 "QQ个性签名美化工具")  # a one-line box
paste_case "$signature" signature Form5/Text1 Form5/复制 Shift+Insert clipboard probe
paste_case "$signature" signature Form5/Text1 Form5/复制 middle primary probe
close_tool "$signature"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
echo "desktop: pastes from a stopped clipboard owner passed"
