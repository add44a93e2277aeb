# SPDX-License-Identifier: GPL-3.0-or-later
# Conversions of texts long enough to be mapped on a worker thread (over 1 Mi UTF-16 units), as a
# user makes them: paste megabytes, convert, copy at once, undo, clear, convert again, then quit by
# closing the windows. Every copy must bring what the filter (tessly-text) gives for the same text,
# and the program must end with status 0: a crash after the last copy fails the test too.
source "$(dirname "$0")/lib.sh"
start_desktop
HOLDER_PID=
trap 'kill $TESSLY_PID $HOLDER_PID 2>/dev/null || true; openbox --exit 2>/dev/null || true' EXIT
work=$(mktemp -d)

# The clipboard's bytes, read by another program, are exactly those of file $1. The bound is for
# megabytes crossing the X server in pieces.
clipboard_holds_file() {
    timeout 20 xclip -o -selection clipboard -t UTF8_STRING >"$work/clipboard" 2>/dev/null &&
        cmp -s "$work/clipboard" "$1"
}
expect_clipboard_file() {
    poll 120 clipboard_holds_file "$1" ||
        fail "$2: the clipboard holds $(wc -c <"$work/clipboard") bytes, not those of $(basename "$1") ($(wc -c <"$1") bytes)"
}
# Another program offers file $1 on the clipboard; it ends when the program takes the clipboard.
offer_file() {
    xclip -i -selection clipboard -quiet <"$1" >/dev/null 2>&1 &
    HOLDER_PID=$!
    wait_for 20 "xclip does not offer $(basename "$1")" clipboard_holds_file "$1"
}

# journey WINDOW FORM FILE BUTTON CONVERTED: pastes FILE, converts it with BUTTON and copies at
# once, undoes the conversion, clears, undoes the clear and converts again; each copy must bring
# the text the window should hold by then (CONVERTED, the filter's answer, after a conversion).
# A press of 复制 right after another lands 6 px away, or the two would be a double-click.
journey() {
    local window=$1 form=$2 name
    name="$form, $(basename "$3")"
    offer_file "$3"
    xdotool key --window "$window" ctrl+a ctrl+v
    press "$window" "$form" 复制 6
    expect_clipboard_file "$3" "$name, paste"
    press "$window" "$form" "$4"
    press "$window" "$form" 复制                         # at once
    expect_clipboard_file "$5" "$name, $4 then copy"
    xdotool key --window "$window" ctrl+z
    press "$window" "$form" 复制 6
    expect_clipboard_file "$3" "$name, undo"
    press "$window" "$form" 清空
    press "$window" "$form" 复制
    expect_clipboard_file "$work/empty" "$name, clear"
    xdotool key --window "$window" ctrl+z
    press "$window" "$form" "$4"
    press "$window" "$form" 复制 6                       # at once
    expect_clipboard_file "$5" "$name, undo of the clear, then $4"
}

launcher=$(window_titled "Tessly BY ZIZODODA")
: >"$work/empty"

# 1,160,000 characters of Chinese in lines that end in CR LF, as the converter's box gives them;
# converted both ways.
python3 -c "import sys; sys.stdout.write('头发干了，国家发展，电脑网络，简体中文转换为繁体中文。\r\n' * 40000)" >"$work/lines"
"$TESSLY_TEXT" traditional <"$work/lines" >"$work/lines.traditional"
"$TESSLY_TEXT" simplified <"$work/lines.traditional" >"$work/lines.back"
press "$launcher" Form1 繁体字转换
converter=$(window_titled "繁体字转换器 BY ZIZODODA")
wait_for 10 "the converter did not take the focus" window_active "$converter"
journey "$converter" Form8 "$work/lines" 转繁体 "$work/lines.traditional"
journey "$converter" Form8 "$work/lines.traditional" 转简体 "$work/lines.back"
press "$converter" Form8 ×                          # hides it
wait_for 10 "× did not hide the converter" window_gone "$converter"

# 1,100,000 characters on one line, the signature box being a one-line box.
python3 -c "import sys; sys.stdout.write('头发国家发展个性签名简体中文转换' * 73334)" >"$work/line"
"$TESSLY_TEXT" traditional <"$work/line" >"$work/line.traditional"
press "$launcher" Form1 QQ签名美化
signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
wait_for 10 "the signature window did not take the focus" window_active "$signature"
journey "$signature" Form5 "$work/line" 转繁体 "$work/line.traditional"

# Quit as a user would: the tool window, then the launcher.
wmctrl -i -c "$signature"
wait_for 20 "the signature window did not close" window_gone "$signature"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
rm -rf "$work"
echo "desktop: long conversions passed"
