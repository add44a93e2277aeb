#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Typing through a real input method: fcitx5 with its pinyin engine, started here on the test's X
# server with a session bus and a HOME of its own. Pinyin typed on the keyboard reaches the boxes as
# Chinese (the nickname box cut at 13 bytes, the converter's prompt replaced, a group name), and a
# button clicked in the middle of a composition acts on the text as the box shows it: the
# composition goes into the text first and its candidate window closes, so a later key adds
# nothing of it. TESSLY_TEXT is the command-line filter, for the expected nicknames.
source "$(dirname "$0")/lib.sh"

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The session bus: no service is started on demand, so nothing but the fcitx5 started below (not
# a second one, nor the accessibility bus) answers there.
cat >"$home/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$home</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mapfile -t bus < <(dbus-daemon --config-file="$home/bus.conf" --fork --print-address=1 --print-pid=1)
[ "${#bus[@]}" -eq 2 ] || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=${bus[0]}

# One group, the US keyboard and pinyin, pinyin on in every new input context.
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<PROFILE
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
PROFILE
printf '[Behavior]\nActiveByDefault=True\n' >"$XDG_CONFIG_HOME/fcitx5/config"

start_window_manager
fcitx_pid=
trap 'kill $TESSLY_PID $fcitx_pid ${bus[1]} 2>/dev/null || true; openbox --exit 2>/dev/null || true; rm -rf "$home"' EXIT
# Only what a Qt program on X11 talks to: no Wayland, no other frontends, no tray or notifications.
fcitx5 --disable=wayland,waylandim,kimpanel,notificationitem,notifications,clipboard,ibusfrontend,fcitx4frontend,xim \
    >"$home/fcitx5.log" 2>&1 &
fcitx_pid=$!
on_bus() {
    [[ "$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5)" == *"boolean true"* ]]
}
poll 20 on_bus || fail "fcitx5 is not on the bus: $(cat "$home/fcitx5.log")"

start_tessly QT_IM_MODULE=fcitx
fcitx() { dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller "org.fcitx.Fcitx.Controller1.$1"; }
# The window's input context exists and pinyin is on. An enabled context: the launcher's, with no
# box, has the capability bit 40 (disabled), so 11 hex digits. The context takes the focus at the
# first key, if it has not yet.
pinyin_on() {
    [[ "$(fcitx DebugInfo)" =~ program:tessly\ frontend:dbus\ cap:[0-9a-f]{1,10}\  ]] &&
        [[ "$(fcitx CurrentInputMethod)" == *'"pinyin"'* ]]
}
# wait_for_pinyin WINDOW WHAT: the window has the focus, and pinyin is on in its input context.
wait_for_pinyin() {
    wait_for 10 "$2 does not take the focus" window_active "$1"
    poll 20 pinyin_on || fail "pinyin is not on in $2: $(fcitx DebugInfo) $(fcitx CurrentInputMethod)"
}
candidates_shown() { [ -n "$(xdotool search --onlyvisible --class fcitx 2>/dev/null)" ]; }
candidates_gone() { ! candidates_shown; }

# compose PINYIN: types it and waits for the candidate window, so the composition is under way.
compose() {
    xdotool type --delay 20 "$1"
    wait_for 20 "no candidate window for $1" candidates_shown
}
# type_chinese PINYIN: composes it and takes the first candidate.
type_chinese() {
    compose "$1"
    xdotool key space
    wait_for 10 "the candidate window for $1 stays" candidates_gone
}
# clicks_copy WINDOW FORM TEXT CONTROL...: presses each control in turn (the last a copy button)
# until the clipboard holds TEXT: a commit reaches the box a moment after the candidate window
# closes. Each round clicks 6 px off the last, so that two rounds make no double-click.
round=0
clicks_copy() {
    local window=$1 form=$2 text=$3 control
    shift 3
    round=$((1 - round))
    for control in "$@"; do press "$window" "$form" "$control" $((6 * round)); done
    poll 1 clipboard_is "$text"
}
crlf() { sed '$!s/$/\r/'; }

launcher=$(window_titled "Tessly BY ZIZODODA")

# replace_in_tool WHAT LAUNCHER-BUTTON TITLE FORM PINYIN EXPECTED CONTROL...: opens a tool from the
# launcher, replaces its focused box's text with the first candidate for PINYIN, presses the
# controls (ending with a copy button) until the clipboard holds EXPECTED, and closes the tool.
replace_in_tool() {
    local what=$1 title=$3 form=$4 pinyin=$5 expected=$6 tool
    press "$launcher" Form1 "$2"
    tool=$(window_titled "$title")
    wait_for_pinyin "$tool" "$what"
    xdotool key ctrl+a
    type_chinese "$pinyin"
    shift 6
    poll 20 clicks_copy "$tool" "$form" "$expected" "$@" ||
        fail "$what: the clipboard holds '$(clipboard_text)'"
    wmctrl -i -c "$tool"
    wait_for 10 "$what stays" window_gone "$tool"
}

# The nickname box keeps 13 bytes of code page 936: of 中华人民共和国 (14), 中华人民共和.
replace_in_tool "the nickname window" QQ网名美化 "QQ网名美化工具" Form4 zhonghuarenmingongheguo \
    "$(printf '中华人民共和\n' | "$TESSLY_TEXT" nickname | crlf)" 开始生成 复制全部
# A group name, in the first box.
replace_in_tool "the group-name window" QQ分组设计 "QQ分组图案设计工具" Form2 zhongguo \
    "$({ echo 中国; for _ in $(seq 9); do echo 请输入分组名称; done; } | crlf)" 复制全部

# The converter, typed into as it opens: the Chinese replaces the selected prompt.
press "$launcher" Form1 繁体字转换
converter=$(window_titled "繁体字转换器")
wait_for_pinyin "$converter" "the converter"
type_chinese zhongguo
poll 20 clicks_copy "$converter" Form8 "中国" 复制 ||
    fail "converter: the clipboard holds '$(clipboard_text)'"

# 转繁体 in the middle of a composition: the box shows 中国 and the composition "ren min"; the
# button converts that, and the candidate window closes with the composition.
compose renmin
press "$converter" Form8 转繁体
wait_for 10 "the candidate window stays after 转繁体" candidates_gone
poll 20 clicks_copy "$converter" Form8 "中國ren min" 复制 ||
    fail "转繁体 mid-composition: the clipboard holds '$(clipboard_text)'"
# The next key is a key: nothing of the ended composition comes back with it.
xdotool key space
poll 20 clicks_copy "$converter" Form8 "中國ren min " 复制 ||
    fail "a space after 转繁体: the clipboard holds '$(clipboard_text)'"

# Quit as a user does: closing the last windows ends the program.
for id in $(xdotool search --onlyvisible --name ' BY ZIZODODA$'); do wmctrl -i -c "$id"; done
expect_exit "$TESSLY_PID"
echo "desktop: typing through fcitx5 passed"
