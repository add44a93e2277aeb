# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for desktop tests: a real X server (Xvfb), a real window manager (openbox), the real
# program, clicks through xdotool and the clipboard read by another program (xclip).
# Sourced by each test; TESSLY is the program to start.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until a visible window whose title starts with $1 exists; prints its id.
window_titled() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { sleep 0.3; echo "$id"; return 0; }
        sleep 0.05
    done
    fail "no window titled '$1'"
}

# Clicks at x,y of a window's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

# The clipboard's text as hex, read by another program.
clipboard_hex() { xclip -o -selection clipboard -t UTF8_STRING | od -An -tx1 | tr -d ' \n'; }

# Waits up to 5 s for the program to end; fails if it does not.
expect_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            local status=0
            wait "$1" || status=$?
            [ "$status" -eq 0 ] || { cat "$TESSLY_ERR" >&2; fail "the program exited with status $status"; }
            return 0
        fi
        sleep 0.05
    done
    fail "the program is still running"
}

# Starts the program; arguments are env(1) options for its environment (PATH=…, -u NAME).
start_tessly() {
    TESSLY_ERR=$(mktemp)
    env "$@" "$TESSLY" >/dev/null 2>"$TESSLY_ERR" &
    TESSLY_PID=$!
}

start_desktop() {
    openbox >/dev/null 2>&1 &
    sleep 0.5
    start_tessly "$@"
    trap 'kill $TESSLY_PID 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT
}

# Milliseconds since the epoch, for bounds on how long the program takes.
now_ms() { date +%s%3N; }
