#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Title-bar buttons as the window manager is asked for them, and a minimised tool brought back by
# the launcher. Each window asks for no maximise button and no resizing (a fixed size, and neither
# in its Motif hints); the launcher asks for minimise and close, a tool window for close only.
# openbox grants close and minimise to every window whatever it asks, and draws its maximise
# button, disabled, whenever the minimise button is there; so on openbox no window may be
# maximised or resized, and a minimised tool comes back from the launcher's button.
# With TESSLY_SHOTS=DIR, saves a picture of each window kind's title bar there.
source "$(dirname "$0")/lib.sh"
start_desktop

net_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
minimised() { net_state "$1" | grep -q _NET_WM_STATE_HIDDEN; }
shown() { ! minimised "$1" && xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
above() { net_state "$1" | grep -q _NET_WM_STATE_ABOVE; }
closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# The Motif hints' function and decoration bits as Qt wrote them.
motif_bits() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\2 \3/p'; }
readonly MWM_FUNC_RESIZE=0x02 MWM_FUNC_MINIMIZE=0x08 MWM_FUNC_MAXIMIZE=0x10 MWM_FUNC_CLOSE=0x20
readonly MWM_DECOR_RESIZEH=0x04 MWM_DECOR_MINIMIZE=0x20 MWM_DECOR_MAXIMIZE=0x40

# check_window ID NAME MINIMISE: what the window asks for and what openbox allows it.
check_window() {
    local id=$1 name=$2 minimise=$3 functions decorations allowed
    read -r functions decorations <<<"$(motif_bits "$id")"
    [ -n "$functions" ] || fail "$name: no Motif hints"
    (( functions & MWM_FUNC_MAXIMIZE || decorations & MWM_DECOR_MAXIMIZE )) &&
        fail "$name asks for a maximise button"
    (( functions & MWM_FUNC_RESIZE || decorations & MWM_DECOR_RESIZEH )) &&
        fail "$name asks to be resizable"
    (( functions & MWM_FUNC_CLOSE )) || fail "$name asks for no close button"
    if [ "$minimise" = yes ]; then
        (( functions & MWM_FUNC_MINIMIZE && decorations & MWM_DECOR_MINIMIZE )) ||
            fail "$name asks for no minimise button"
    else
        (( functions & MWM_FUNC_MINIMIZE || decorations & MWM_DECOR_MINIMIZE )) &&
            fail "$name asks for a minimise button"
    fi
    xprop -id "$id" WM_NORMAL_HINTS | tr -d '\t' >"$TMP/hints"
    local min max
    min=$(sed -n 's/^program specified minimum size: //p' "$TMP/hints")
    max=$(sed -n 's/^program specified maximum size: //p' "$TMP/hints")
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "$name is resizable: minimum '$min', maximum '$max'"
    allowed=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        grep -q "_NET_WM_ACTION_$action" <<<"$allowed" && fail "$name: openbox allows $action"
    done
    grep -q _NET_WM_ACTION_CLOSE <<<"$allowed" || fail "$name: openbox allows no close"
    # Asked to maximise as its title bar's button would, openbox refuses; it has handled the
    # request once it has handled a later one.
    local size
    size=$(xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p')
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    wmctrl -i -r "$id" -b add,above
    wait_for 10 "$name: openbox did not handle the requests" above "$id"
    wmctrl -i -r "$id" -b remove,above
    net_state "$id" | grep -q MAXIMIZED && fail "$name was maximised"
    [ "$(xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p')" = "$size" ] ||
        fail "$name changed size"
}

title_bar_shot() {
    [ -n "${TESSLY_SHOTS:-}" ] || return 0
    mkdir -p "$TESSLY_SHOTS"
    local frame
    frame=$(xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    import -window "$frame" -crop "x40+0+0" +repage "$TESSLY_SHOTS/$2.png"
}

TMP=$(mktemp -d)
launcher=$(window_titled "Tessly BY ZIZODODA")
check_window "$launcher" launcher yes
title_bar_shot "$launcher" launcher

# Each tool: minimised as its title bar's button does, then shown again by the launcher.
for row in "QQ分组图案设计工具|QQ分组设计|groups" "QQ个性资料制作|QQ个性资料|profile" \
    "QQ网名美化工具|QQ网名美化|nickname" "QQ个性签名美化工具|QQ签名美化|signature" \
    "QQ留言代码符号提取器|QQ留言符号|symbols" "QQ情侣个性签名|QQ情侣签名|couples" \
    "繁体字转换器|繁体字转换|converter"; do
    IFS='|' read -r title button name <<<"$row"
    press "$launcher" Form1 "$button"
    tool=$(window_titled "$title")
    if [ "$name" != converter ]; then
        check_window "$tool" "$name" no
        title_bar_shot "$tool" "$name"
    fi
    xdotool windowminimize "$tool"
    wait_for 10 "$name was not minimised" minimised "$tool"
    press "$launcher" Form1 "$button" 10            # away from the first click: no double-click
    wait_for 10 "the launcher did not bring $name back" shown "$tool"
    [ "$(xdotool search --onlyvisible --name "^$title" | wc -l)" = 1 ] || fail "not one $name window"
    wmctrl -i -c "$tool"                            # out of the launcher's way
    wait_for 10 "$name did not close" closed "$tool"
done
rm -rf "$TMP"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
echo "desktop: title bars and minimised tools passed"
