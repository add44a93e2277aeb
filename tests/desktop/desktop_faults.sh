#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Faults of the desktop around the program: no URL handler, one that hangs or fails, the clipboard
# held by another program, no clipboard manager, and the X server going away. The program must go
# on working (or, without a display, end) within a bound, and never lose the copied text.
source "$(dirname "$0")/lib.sh"
start_desktop -u BROWSER -u DEFAULT_BROWSER PATH=/nonexistent

# Clicks the site button; where the page cannot open ($2 = told), a message says so with the
# address, and the test dismisses it. Then clicks the signature beautifier's button: that window
# must appear within 20 s (some 0.7 s here, the hanging handler below sleeping 60 s), so opening
# the page neither blocks nor breaks the program.
site_button_leaves_the_program_working() {
    local launcher start elapsed message
    launcher=$(window_titled "Tessly BY ZIZODODA")
    press "$launcher" Form1 QQ空间素材
    if [ "$2" = told ]; then
        message=$(window_titled "无法打开网页")
        wmctrl -i -c "$message"
        wait_for 10 "the message stays" window_gone "$message"
    fi
    start=$(now_ms)
    press "$launcher" Form1 QQ签名美化
    window_titled "QQ个性签名美化工具 BY ZIZODODA" >/dev/null
    elapsed=$(($(now_ms) - start))
    kill -0 "$TESSLY_PID" || fail "$1: the program ended"
    [ "$2" = told ] || no_window_titled "无法打开网页" || fail "$1: a message that the page did not open"
    echo "$1: the next window showed after ${elapsed} ms"
}

# The windows of the ended program leave the screen only when the X server sees its connection
# close; the next program starts after that, so no click goes to a window on its way out.
restart_with() {
    kill "$TESSLY_PID"
    wait "$TESSLY_PID" || true
    wait_for 10 "the ended program's windows stay" no_window_titled " BY ZIZODODA$"
    start_tessly -u BROWSER -u DEFAULT_BROWSER "$@"
}

# No URL handler at all: a message with the address, and the program goes on.
site_button_leaves_the_program_working "no xdg-open" told
[ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 0 ] || fail "windows vanished"

# A handler that never returns, and one that fails at once. Their PATH is the fake folder alone,
# so the sleep is named by its full path.
fake=$(mktemp -d)
mkdir "$fake/hangs" "$fake/fails"
cat >"$fake/hangs/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$fake/args"
echo \$\$ >"$fake/pid"
exec $(command -v sleep) 60
SCRIPT
printf '#!/bin/sh\nexit 1\n' >"$fake/fails/xdg-open"
chmod +x "$fake/hangs/xdg-open" "$fake/fails/xdg-open"
trap 'kill $TESSLY_PID $(cat "$fake/pid" 2>/dev/null) 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT

restart_with PATH="$fake/hangs"
site_button_leaves_the_program_working "xdg-open hangs" quiet
# The fixed address, as one argument: no shell split or expanded it.
[ "$(cat "$fake/args")" = "$(printf '1\nhttps://zizododa.example')" ] || fail "xdg-open got: $(cat "$fake/args")"
restart_with PATH="$fake/fails"
site_button_leaves_the_program_working "xdg-open fails" told

# Another program owns the clipboard when the user copies: the copy takes it over.
hold_clipboard "held by another program"
signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
press "$signature" Form5 复制
expect_clipboard "个性签名"
wait_for 10 "the other program still owns the clipboard" process_gone "$HOLDER_PID"

# No clipboard manager runs here: closing the last window still ends the program at once.
start=$(now_ms)
for id in $(xdotool search --onlyvisible --name ' BY ZIZODODA$'); do wmctrl -i -c "$id"; done
expect_exit "$TESSLY_PID"
echo "no clipboard manager: the program ended $(($(now_ms) - start)) ms after the windows closed"

# The X server goes away under a running program: it ends, by its own exit, within a bound.
start_xvfb
trap 'kill $TESSLY_PID $XVFB_PID $(cat "$fake/pid" 2>/dev/null) 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT
wait_for 20 "the second X server does not answer" x_server_answers "$XVFB_DISPLAY"
DISPLAY=$XVFB_DISPLAY start_tessly QT_QPA_PLATFORM=xcb
wait_for 20 "no launcher on the second X server" env DISPLAY="$XVFB_DISPLAY" xdotool search --onlyvisible --name "^Tessly BY ZIZODODA"
start=$(now_ms)
kill "$XVFB_PID"
wait_for 10 "the program still runs 10 s after its X server went away" process_gone "$TESSLY_PID"
status=0
wait "$TESSLY_PID" || status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "the program ended with status $status"
echo "X server gone: the program exited with status $status after $(($(now_ms) - start)) ms"
echo "desktop: faults of the desktop passed"
