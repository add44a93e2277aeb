# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for desktop tests: a real X server (Xvfb), a real window manager (openbox), the real
# program, clicks through xdotool and the clipboard read by another program (xclip).
# Sourced by each test; TESSLY is the program to start.
#
# Nothing here sleeps a fixed time for the program: every step waits for what it needs (a window
# mapped and managed, a property set, the clipboard owned, a process gone), checking it whenever
# the X server reports a change, within a bound that only a fault reaches, so a busy machine makes
# a test slower, never wrong.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Milliseconds since the epoch, for bounds on how long the program takes.
now_ms() { date +%s%3N; }

# poll SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS; its status.
# Between two runs it waits for the X server to report a change of a window (most conditions here
# are what the X server holds); one that no X event announces (a process gone, a file written,
# another bus) is run again 50 ms after the last, at the latest.
poll() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        "$X_PROBE" changes 50
    done
}

# wait_for SECONDS WHAT COMMAND...: polls COMMAND; fails the test with WHAT if it never succeeds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "$what (waited ${seconds} s)"
}

# Conditions to wait for. Each reads a command's whole output before matching it: `cmd | grep -q`
# fails under pipefail whenever grep stops reading before cmd has written everything.
x_server_answers() { xdpyinfo ${1:+-display "$1"} >/dev/null 2>&1; }
window_manager_runs() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]; }
viewable() { [[ "$(xwininfo -id "$1" 2>/dev/null)" == *"Map State: IsViewable"* ]]; }
# The window is mapped and the window manager has taken it in (ICCCM WM_STATE Normal), so it sits
# where it will stay and takes clicks.
window_managed() {
    viewable "$1" && [[ "$(xprop -id "$1" WM_STATE 2>/dev/null)" == *"window state: Normal"* ]]
}
window_gone() { ! viewable "$1"; }
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
no_window_titled() { [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }
has_state() { [[ "$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)" == *"$2"* ]]; }
lacks_state() { ! has_state "$@"; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# The first visible window whose title starts with $1, once the window manager has taken it in.
managed_window_titled() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && window_managed "$id" && echo "$id"
}

# Waits until a window whose title starts with $1 is mapped and managed; prints its id.
window_titled() {
    poll 20 managed_window_titled "$1" || fail "no window titled '$1'"
    managed_window_titled "$1"
}

# Clicks at x,y of a window's client area. What the click does is checked by waiting for it. Two
# clicks at one place within the double-click time are a double-click, which a hot spot takes as one
# click: a test that clicks one button twice moves the second click more than 5 px away.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The table of click points: for every window, every named control with its caption and the part
# of it that lies inside the window, printed by control_points (CONTROL_POINTS) from the windows'
# own tables, one tab-separated row each:
#     FORM  CONTROL  X  Y  LEFT  TOP  WIDTH  HEIGHT  CAPTION
# Loaded once, when a test that has the program sources this file.
CONTROL_TABLE=
if [ -n "${CONTROL_POINTS:-}" ]; then
    CONTROL_TABLE=$(QT_QPA_PLATFORM=offscreen "$CONTROL_POINTS" 2>/dev/null) ||
        fail "control_points did not print the table of click points"
fi

# control_row FORM CONTROL: the table's row for a control of the window FORM (Form1 … Form8),
# named by its designed name (Label4, Text1) or its caption (复制); one row, or the test fails.
control_row() {
    local rows
    rows=$(awk -F '\t' -v form="$1" -v name="$2" '$1 == form && ($2 == name || $9 == name)' <<<"$CONTROL_TABLE")
    [ -n "$rows" ] || fail "no control '$2' in $1"
    [ "$(wc -l <<<"$rows")" -eq 1 ] || fail "more than one control '$2' in $1"
    echo "$rows"
}

# point FORM CONTROL [DX]: "X Y", where a user clicks the control: the table's point, nearest the
# centre of its part inside the window, moved DX pixels to the right (a second click more than 5 px
# from the first is no double-click); a point off that part fails the test.
point() {
    local form name x y left top width height
    IFS=$'\t' read -r form name x y left top width height _ <<<"$(control_row "$1" "$2")"
    x=$((x + ${3:-0}))
    [ "$x" -ge "$left" ] && [ "$x" -lt $((left + width)) ] || fail "$1 $2: x $x lies off the control"
    echo "$x $y"
}

# press WINDOW FORM CONTROL [DX]: clicks a control of a window, at its point.
press() {
    local at
    at=$(point "$2" "$3" "${4:-0}")
    click "$1" "${at% *}" "${at#* }"
}

# on_control WINDOW FORM CONTROL XDOTOOL-ARGS...: moves the pointer to a control's point and runs
# the rest of an xdotool command line there (click --repeat 2 1, click 3).
on_control() {
    local at
    at=$(point "$2" "$3")
    xdotool mousemove --window "$1" "${at% *}" "${at#* }" "${@:4}"
}

# The clipboard's text, read by another program; nothing (and no wait) while its owner does not
# answer.
clipboard_text() { timeout 2 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; }
clipboard_is() { [ "$(clipboard_text)" = "$1" ]; }
clipboard_hex_is() { [ "$(clipboard_text | od -An -tx1 | tr -d ' \n')" = "$1" ]; }

# expect_clipboard TEXT [WHAT]: waits until the clipboard holds TEXT, as the program's copy puts
# it there.
expect_clipboard() {
    poll 10 clipboard_is "$1" || fail "${2:-copy}: the clipboard holds '$(clipboard_text)', not '$1'"
}

# Another program (xclip) takes the clipboard with $1, so that a copy of the same text by the
# program is seen to arrive. xclip ends when the program takes the clipboard over.
hold_clipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard -quiet >/dev/null 2>&1 &
    HOLDER_PID=$!
    wait_for 10 "xclip does not hold the clipboard" clipboard_is "$1"
}

# Waits up to 10 s for the program to end with status 0; fails if it does not.
expect_exit() {
    wait_for 10 "the program is still running" process_gone "$1"
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || { cat "$TESSLY_ERR" >&2; fail "the program exited with status $status"; }
}

# Starts the program; arguments are env(1) options for its environment (PATH=…, -u NAME). Without
# a session bus of the test's own, the program gets none: libdbus would otherwise start a bus
# daemon for each test's X server (dbus-launch --autolaunch), which outlives the test, and Qt's
# accessibility bridge would talk to it at start.
TESSLY_PID=
start_tessly() {
    TESSLY_ERR=$(mktemp)
    env "$@" DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/session-bus}" \
        "$TESSLY" >/dev/null 2>"$TESSLY_ERR" &
    TESSLY_PID=$!
}

# The window manager on the test's X server, once that answers.
start_window_manager() {
    wait_for 20 "the X server does not answer" x_server_answers
    local openbox_log
    openbox_log=$(mktemp)
    openbox >"$openbox_log" 2>&1 &
    poll 20 window_manager_runs || fail "openbox does not manage the screen: $(cat "$openbox_log")"
    trap 'kill $TESSLY_PID 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT
}

# The window manager, then the program once the window manager runs.
start_desktop() {
    start_window_manager
    start_tessly "$@"
}

# Starts another X server (arguments go to Xvfb); sets XVFB_PID and XVFB_DISPLAY (":N") once it
# listens (Xvfb names its display only then). Like the test's own server it never resets: a reset,
# which follows the last client's leaving, refuses connections for a moment.
start_xvfb() {
    local number
    exec 3< <(Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp -noreset "$@" 2>/dev/null & echo "$!")
    read -r XVFB_PID <&3
    read -r number <&3 || fail "Xvfb did not start"
    XVFB_DISPLAY=":$number"
}
