#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+V in the converter's box from clipboard owners that misbehave (x_probe's owner-that). Each
# paste asks the owner for its formats once and for its text once at most, and the window answers
# again within 5 s of the key press, whatever the owner does: the copy clicked right after the
# paste is carried out by then. A paste that does not complete leaves the box as it was; one that
# does brings the owner's text, whatever the path it takes to get there. Then drops from another
# program (x_probe's drop-on) that never answers or gives its text, on a multi-line and a one-line
# box.
source "$(dirname "$0")/lib.sh"
start_desktop
OWNER=
trap 'kill $TESSLY_PID $OWNER 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT

clipboard_bytes() { clipboard_text | od -An -tx1 | tr -d ' \n'; }
bytes_of() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }

launcher=$(window_titled "Tessly BY ZIZODODA")
press "$launcher" Form1 繁体字转换
converter=$(window_titled "繁体字转换器 BY ZIZODODA")

# paste_into_box: all of the box's text selected, then Ctrl+V.
paste_into_box() {
    press "$converter" Form8 Text1
    wait_for 10 "the converter does not take the focus" window_active "$converter"
    xdotool key --window "$converter" ctrl+a ctrl+v
}

# owner_case BEHAVIOUR TEXT EXPECTED: EXPECTED is the box's text after the paste, "unchanged"
# when the paste must not complete.
owner_case() {
    local behaviour=$1 text=$2 expected=$3 before asked start elapsed
    # The box holds a known text, pasted from xclip, and the copy shows it.
    before="前文 $behaviour"
    hold_clipboard "$before"
    paste_into_box
    press "$converter" Form8 复制
    wait_for 10 "$behaviour: the converter's copy of '$before' does not arrive" \
        process_gone "$HOLDER_PID"
    expect_clipboard "$before" "$behaviour: the text before"
    asked=$(mktemp)
    "$X_PROBE" owner-that "$behaviour" CLIPBOARD 60 "$text" >"$asked" &
    OWNER=$!
    wait_for 10 "$behaviour: x_probe does not hold the clipboard" grep -q ready "$asked"
    start=$(now_ms)
    paste_into_box
    press "$converter" Form8 复制                    # carried out once the window answers
    # The owner ends as the copy takes the clipboard from it.
    wait "$OWNER" || fail "$behaviour: the window did not answer within 60 s"
    elapsed=$(($(now_ms) - start))
    OWNER=
    [ "$elapsed" -le 5000 ] || fail "$behaviour: the window answered ${elapsed} ms after the paste"
    [ "$(tail -n 1 "$asked")" = "targets 1 data $4" ] ||
        fail "$behaviour: the owner was asked $(tail -n 1 "$asked"), not targets 1 data $4"
    [ "$expected" != unchanged ] || expected=$before
    [ "$(clipboard_bytes)" = "$(bytes_of "$expected")" ] ||
        fail "$behaviour: the box holds '$(clipboard_text | head -c 60)…', not '${expected:0:20}…'"
    echo "$behaviour: the window answered after ${elapsed} ms, the box holds what it should"
}

chinese=$(printf '繁體字轉換%.0s' $(seq 200))
#          behaviour     the owner's text         the box afterwards   data requests
owner_case silent        "无声"                   unchanged            0
owner_case targets-only  "只有格式"               unchanged            1
owner_case trickle       "$chinese"               unchanged            1
owner_case wrong-type    "类型不对"               unchanged            1
owner_case many-targets  "三十万个格式之后"       "三十万个格式之后"   1
owner_case incremental   "$chinese"               "$chinese"           1
owner_case gives         $'ab\xff\xfecd'          "ab��cd"             1

# drop_case WINDOW FORM BOX COPY-CONTROLS BEHAVIOUR: a drop from a program that behaves so on the
# box; the window has finished with it within 5 s. One that never answers leaves the box as it
# was; one that gives its text puts it in.
drop_case() {
    local window=$1 name=$2 box=$3 copy=$4 behaviour=$5 before asked start elapsed control at
    at=$(point "$name" "$box")
    # A click elsewhere first: a second click where the last copy was would be a double-click.
    press "$window" "$name" "$box"
    hold_clipboard "sentinel"
    for control in $copy; do press "$window" "$name" "$control"; done
    wait_for 10 "$name: the copy does not arrive" process_gone "$HOLDER_PID"
    before=$(clipboard_bytes)
    asked=$(mktemp)
    start=$(now_ms)
    "$X_PROBE" drop-on "$window" "${at% *}" "${at#* }" "$behaviour" 60 "拖来" >"$asked" ||
        fail "$name, a drop that $behaviour: refused or not finished within 60 s"
    elapsed=$(($(now_ms) - start))
    [ "$elapsed" -le 5000 ] || fail "$name, a drop that $behaviour: finished after ${elapsed} ms"
    [[ "$(tail -n 1 "$asked")" == "targets 1 data "[01] ]] ||
        fail "$name, a drop that $behaviour: the program asked $(tail -n 1 "$asked")"
    press "$window" "$name" "$box"
    hold_clipboard "sentinel"
    for control in $copy; do press "$window" "$name" "$control"; done
    wait_for 10 "$name: the copy after the drop does not arrive" process_gone "$HOLDER_PID"
    if [ "$behaviour" = silent ]; then
        [ "$(clipboard_bytes)" = "$before" ] || fail "$name: a drop that never came changed the box"
    else
        [ "$(clipboard_bytes)" != "$before" ] || fail "$name: the dropped text did not go in"
    fi
    echo "$name, a drop that $behaviour: finished after ${elapsed} ms ($(tail -n 1 "$asked"))"
}

drop_case "$converter" Form8 Text1 复制 silent
drop_case "$converter" Form8 Text1 复制 gives
[[ "$(clipboard_text)" == *拖来* ]] || fail "converter: the dropped text is not in the box"
# The converter still answers; × hides it, uncovering the launcher.
hold_clipboard "之后"
paste_into_box
press "$converter" Form8 复制
expect_clipboard "之后" "a paste after the misbehaving owners"
press "$converter" Form8 ×
wait_for 10 "× did not hide the converter" window_gone "$converter"

press "$launcher" Form1 QQ网名美化
nickname=$(window_titled "QQ网名美化工具")
drop_case "$nickname" Form4 Text1 "开始生成 复制全部" silent
drop_case "$nickname" Form4 Text1 "开始生成 复制全部" gives

# Closing the windows as a user does ends the program.
wmctrl -i -c "$nickname"
wait_for 10 "the nickname window did not close" window_gone "$nickname"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
echo "desktop: pastes and drops from misbehaving programs passed"
