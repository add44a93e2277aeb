#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher as assistive technology sees it through AT-SPI: its eight hot spots are push buttons
# named by their drawn captions, and pressing one by its action opens its tool, as a click does.
# Runs on a session bus of its own, where the accessibility bus is started on demand.
if [ -z "${TESSLY_OWN_BUS:-}" ]; then
    exec env TESSLY_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
# Debian's python3, which has pyatspi, whatever python3 comes first on PATH.
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$@"; }

atspi ready 2>/dev/null || fail "no accessibility bus"
start_desktop QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

launcher=$(window_titled "Tessly BY ZIZODODA")
expected=$(printf 'push button\t%s\n' QQ分组设计 QQ个性资料 QQ网名美化 QQ签名美化 QQ留言符号 \
    QQ情侣签名 繁体字转换 QQ空间素材)
listed=$(atspi buttons tessly "Tessly BY ZIZODODA")
[ "$listed" = "$expected" ] || fail "the launcher's buttons as AT-SPI lists them:"$'\n'"$listed"

atspi press tessly "Tessly BY ZIZODODA" QQ网名美化
nickname=$(window_titled "QQ网名美化工具")
xdotool search --onlyvisible --name "^QQ网名美化工具" | wc -l | grep -qx 1 || fail "not one nickname window"

wmctrl -i -c "$nickname"
wait_for 10 "the nickname window did not close" window_gone "$nickname"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
echo "desktop: hot spots through AT-SPI passed"
