#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the last window with a clipboard manager running: a manager that takes the hand-over
# (SAVE_TARGETS to CLIPBOARD_MANAGER) keeps the copied text after the program has gone; one that
# holds CLIPBOARD_MANAGER but never answers (as xfce4-clipman 1.6) does not keep the program
# waiting Qt's 5 s for an answer. The manager is x_probe's stand-in ($X_PROBE).
source "$(dirname "$0")/lib.sh"
manager_holds() { [ "$("$X_PROBE" owner CLIPBOARD_MANAGER)" != 0x0 ]; }

# copy_and_quit MODE: copies the signature, closes every window; prints how long the end took.
copy_and_quit() {
    "$X_PROBE" clipboard-manager "$1" >/dev/null &
    manager=$!
    wait_for 20 "the $1 manager holds no CLIPBOARD_MANAGER" manager_holds
    start_tessly
    local launcher signature start
    launcher=$(window_titled "Tessly BY ZIZODODA")
    press "$launcher" Form1 QQ签名美化
    signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
    press "$signature" Form5 复制
    expect_clipboard "个性签名"
    start=$(now_ms)
    for id in $(xdotool search --onlyvisible --name ' BY ZIZODODA$'); do wmctrl -i -c "$id"; done
    expect_exit "$TESSLY_PID"
    elapsed=$(($(now_ms) - start))
    # Qt alone waits 5 s; the program waits 0.25 s at most. The bound leaves room for a busy machine.
    [ "$elapsed" -lt 3000 ] || fail "$1 manager: the program ended ${elapsed} ms after its windows"
    echo "$1 manager: the program ended ${elapsed} ms after its windows closed"
}

start_window_manager
manager=
trap 'kill $TESSLY_PID $manager 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT

copy_and_quit answers
expect_clipboard "个性签名" "the answering manager after the program"
[ "$("$X_PROBE" owner CLIPBOARD)" != 0x0 ] || fail "nobody serves the clipboard"
kill "$manager"
wait_for 10 "the manager still runs" process_gone "$manager"

copy_and_quit silent
kill "$manager"
echo "desktop: clipboard manager passed"
