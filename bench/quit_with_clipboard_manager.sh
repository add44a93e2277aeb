#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program takes to end after its last window closes, with a text it copied on the
# clipboard, under each clipboard manager; and whether the text is on the clipboard afterwards.
#   bash bench/quit_with_clipboard_manager.sh BUILD-DIR RUNS [MANAGER...]
# MANAGER: none, parcellite, xfce4-clipman (those installed), or x_probe-answers / x_probe-silent,
# the test suite's stand-in manager. Each run has its own Xvfb, openbox and D-Bus session.
# Prints, per manager, milliseconds from closing the windows to the end, and "kept" or "lost".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--one-run" ]; then
    manager=$2
    source "$here/../tests/desktop/lib.sh"
    manager_holds() { [ "$("$X_PROBE" owner CLIPBOARD_MANAGER)" != 0x0 ]; }
    manager_pid=
    case $manager in
        none) ;;
        parcellite) parcellite -n >/dev/null 2>&1 & manager_pid=$! ;;
        xfce4-clipman) xfce4-clipman >/dev/null 2>&1 & manager_pid=$! ;;
        x_probe-*) "$X_PROBE" clipboard-manager "${manager#x_probe-}" >/dev/null & manager_pid=$! ;;
    esac
    trap 'kill $manager_pid 2>/dev/null || true' EXIT
    case $manager in
        none | parcellite) ;;  # parcellite holds no CLIPBOARD_MANAGER; it reads the clipboard
        *) wait_for 20 "$manager holds no CLIPBOARD_MANAGER" manager_holds ;;
    esac
    start_desktop
    launcher=$(window_titled "Tessly BY ZIZODODA")
    press "$launcher" Form1 QQ签名美化
    signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
    press "$signature" Form5 复制
    expect_clipboard "个性签名"
    # parcellite looks at the clipboard twice a second: let it see the copy.
    [ "$manager" != parcellite ] || sleep 1
    start=$(now_ms)
    for id in $(xdotool search --onlyvisible --name ' BY ZIZODODA$'); do wmctrl -i -c "$id"; done
    wait_for 30 "the program did not end" process_gone "$TESSLY_PID"
    elapsed=$(($(now_ms) - start))
    poll 3 clipboard_is "个性签名" && kept=kept || kept=lost
    echo "$elapsed $kept"
    exit 0
fi

build=$(realpath "$1")
runs=$2
shift 2
[ $# -gt 0 ] || set -- none parcellite xfce4-clipman
export TESSLY=$build/tessly X_PROBE=${X_PROBE:-$build/tests/x_probe} QT_QPA_PLATFORM=xcb
export CONTROL_POINTS=${CONTROL_POINTS:-$build/tests/control_points}
for manager in "$@"; do
    case $manager in
        parcellite | xfce4-clipman)
            command -v "$manager" >/dev/null || { echo "$manager: not installed"; continue; } ;;
    esac
    line="$manager:"
    for _ in $(seq "$runs"); do
        output=$(dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
            bash "$here/quit_with_clipboard_manager.sh" --one-run "$manager" 2>&1) || true
        result=$(grep -E '^[0-9]+ (kept|lost)$' <<<"$output" || grep FAIL <<<"$output" || echo failed)
        line+=" ${result/ / ms, };"
    done
    echo "$line"
done
