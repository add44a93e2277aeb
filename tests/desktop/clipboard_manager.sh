#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the last window with a clipboard manager running: a manager that takes the hand-over
# (SAVE_TARGETS to CLIPBOARD_MANAGER) keeps the copied text after the program has gone; one that
# holds CLIPBOARD_MANAGER but never answers (as xfce4-clipman 1.6) does not keep the program
# waiting Qt's 5 s for an answer; a copy larger than one X request (16 MiB on Xvfb), handed over in
# parts, reaches the manager whole, byte for byte. The manager is x_probe's stand-in ($X_PROBE).
#   clipboard_manager.sh [MB...]   the sizes of the large copies, 25 MB unless given
source "$(dirname "$0")/lib.sh"
manager_holds() { [ "$("$X_PROBE" owner CLIPBOARD_MANAGER)" != 0x0 ]; }
clipboard_owned() { [ "$("$X_PROBE" owner CLIPBOARD)" != 0x0 ]; }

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
wait_for 10 "the manager still runs" process_gone "$manager"

# big_copy_and_quit MB MODE: pastes MB megabytes of lines (CR LF, as the converter's box gives them
# back) into the converter, copies them and closes every window. A manager that "answers" takes
# the parts at its own pace and must save every byte; one that "stalls" once it has begun keeps
# the program 5 s at most. (One that stalls in the middle of the parts ends the program as soon,
# but leaves Qt's transfer object behind, which the sanitizer build counts as a leak.)
big_copy_and_quit() {
    local size=$(($1 * 1000 * 1000)) mode=$2 text saved converter start elapsed holder
    text=$(mktemp)
    saved=$(mktemp)
    python3 -c '
import sys
line = "第{:08d}行 繁體字轉換 simplified 简体\r\n"
out, n = [], 0
while n < int(sys.argv[1]):
    out.append(line.format(len(out)))
    n += len(out[-1].encode())
sys.stdout.buffer.write("".join(out).encode())' "$size" >"$text"
    "$X_PROBE" clipboard-manager "$mode" "$saved" >/dev/null &
    manager=$!
    wait_for 20 "the manager holds no CLIPBOARD_MANAGER" manager_holds
    xclip -i -selection clipboard -quiet <"$text" >/dev/null 2>&1 &
    holder=$!
    wait_for 10 "xclip does not hold the clipboard" clipboard_owned
    start_tessly
    launcher=$(window_titled "Tessly BY ZIZODODA")
    press "$launcher" Form1 繁体字转换
    converter=$(window_titled "繁体字转换器 BY ZIZODODA")
    press "$converter" Form8 Text1
    wait_for 10 "the converter does not take the focus" window_active "$converter"
    xdotool key --window "$converter" ctrl+a ctrl+v
    press "$converter" Form8 复制                   # xclip ends as it loses the clipboard
    wait_for 60 "$1 MB: the converter's copy does not take the clipboard" process_gone "$holder"
    start=$(now_ms)
    press "$converter" Form8 ×                      # hides it
    wait_for 10 "× did not hide the converter" window_gone "$converter"
    wmctrl -i -c "$launcher"
    expect_exit "$TESSLY_PID"
    elapsed=$(($(now_ms) - start))
    if [ "$mode" = answers ]; then
        cmp -s "$text" "$saved" ||
            fail "$1 MB: the manager saved $(stat -c %s "$saved") bytes, not the $(stat -c %s "$text") copied"
    else
        # 5 s for the hand-over at most, and room for a busy machine.
        [ "$elapsed" -lt 8000 ] || fail "$1 MB, a stalled manager: the program ended after ${elapsed} ms"
    fi
    echo "$1 MB, a manager that $mode: $(stat -c %s "$saved") of $(stat -c %s "$text") bytes saved; the program ended ${elapsed} ms after its windows"
    kill "$manager"
    wait_for 10 "the manager still runs" process_gone "$manager"
    rm -f "$text" "$saved"
}

for megabytes in "${@:-25}"; do big_copy_and_quit "$megabytes" answers; done
big_copy_and_quit 25 stalls
echo "desktop: clipboard manager passed"
