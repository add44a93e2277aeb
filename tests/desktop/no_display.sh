#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started without a usable display, the program says in one line what is wrong and how to start
# it, and ends with status 1 (Qt alone aborts, with a core dump where those are on). The
# command-line filter needs no display at all. TESSLY_TEXT is the filter.
source "$(dirname "$0")/lib.sh"
ulimit -c 0

# expect_refusal CASE EXPECTED ENV-OPTIONS...: runs the program with that environment.
expect_refusal() {
    local name=$1 expected=$2 err status=0
    shift 2
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$TESSLY" 2>&1 >/dev/null) ||
        status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status (134 is an abort): $err"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$name: more than one line: $err"
    [[ "$err" == "tessly: $expected"*"tessly-text works without a display." ]] ||
        fail "$name: $err"
    [[ "$err" != *Reinstalling* ]] || fail "$name: Qt's advice to reinstall: $err"
    echo "$name: $err"
}

cookie=$(mktemp)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; rm -f "$cookie"' EXIT
ours_answers() { kill -0 "$xvfb" && XAUTHORITY=$cookie xdpyinfo -display "$display"; }

# A server that wants a cookie the program does not have, on a display number of its own, far
# above those that xvfb-run and Xvfb -displayfd hand out (another number if that one is taken).
for number in $(shuf -i 600-999 -n 5); do
    [ -e "/tmp/.X$number-lock" ] && continue
    display=":$number"
    xauth -q -f "$cookie" add "$display" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    Xvfb "$display" -auth "$cookie" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    poll 20 ours_answers && break
    kill "$xvfb" 2>/dev/null || true
    xvfb=
done
[ -n "$xvfb" ] || fail "no X server of its own started"

expect_refusal "no DISPLAY" "no display: DISPLAY is not set. Start Tessly" -u DISPLAY
# A Wayland session without Xwayland; and one that also tells Qt to use Wayland, which this Qt
# cannot.
expect_refusal "Wayland session" \
    "this Wayland session has no X server (DISPLAY is not set), and Tessly's windows need one. Install Xwayland" \
    -u DISPLAY WAYLAND_DISPLAY=wayland-0
expect_refusal "Wayland session asking for Wayland" \
    "this Wayland session has no X server (DISPLAY is not set), and Tessly's windows need one. Install Xwayland (the xwayland package) and log in again, or log in to an X11 session; then start it with QT_QPA_PLATFORM=xcb" \
    -u DISPLAY WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
expect_refusal "Wayland asked for, X11 there" \
    "Qt cannot show windows through QT_QPA_PLATFORM=wayland. Tessly runs on X11: start it with QT_QPA_PLATFORM=xcb" \
    DISPLAY="$display" XAUTHORITY="$cookie" QT_QPA_PLATFORM=wayland
expect_refusal "connection refused" \
    "the X server at DISPLAY=$display refused the connection (Authorization required" \
    DISPLAY="$display" XAUTHORITY=/nonexistent

# A server that died without cleaning up: its socket is left, nothing accepts on it.
kill -KILL "$xvfb"
wait_for 10 "Xvfb still runs" process_gone "$xvfb"
[ -S "/tmp/.X11-unix/X$number" ] || fail "the dead server left no socket"
expect_refusal "dead X server" "no X server answers at DISPLAY=$display. Start Tessly" DISPLAY="$display"
[ "$(tr -d ' \n' <"/tmp/.X$number-lock")" = "$xvfb" ] && rm -f "/tmp/.X11-unix/X$number" "/tmp/.X$number-lock"

# The filter, with no display at all.
out=$(printf '干杯\n头发\n' | env -u DISPLAY -u WAYLAND_DISPLAY "$TESSLY_TEXT" traditional)
[ "$out" = "$(printf '乾杯\n頭髮')" ] || fail "tessly-text without a display: $out"
echo "desktop: no display passed"
