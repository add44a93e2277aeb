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

launcher=$(window_titled "Tessly BY ZIZODODA")

# 1,160,000 characters of Chinese in lines that end in CR LF, as the converter's box gives them.
python3 -c "import sys; sys.stdout.write('头发干了，国家发展，电脑网络，简体中文转换为繁体中文。\r\n' * 40000)" >"$work/lines"
"$TESSLY_TEXT" traditional <"$work/lines" >"$work/lines.traditional"
"$TESSLY_TEXT" simplified <"$work/lines.traditional" >"$work/lines.back"
: >"$work/empty"

press "$launcher" Form1 繁体字转换
converter=$(window_titled "繁体字转换器 BY ZIZODODA")
wait_for 10 "the converter did not take the focus" window_active "$converter"
offer_file "$work/lines"
xdotool key --window "$converter" ctrl+a ctrl+v
press "$converter" Form8 复制                         # what was pasted
expect_clipboard_file "$work/lines" "converter, paste"
press "$converter" Form8 转繁体
press "$converter" Form8 复制 6                       # at once
expect_clipboard_file "$work/lines.traditional" "converter, to traditional then copy"
press "$converter" Form8 转简体
press "$converter" Form8 复制                         # at once
expect_clipboard_file "$work/lines.back" "converter, to simplified then copy"
xdotool key --window "$converter" ctrl+z
press "$converter" Form8 复制 6
expect_clipboard_file "$work/lines.traditional" "converter, undo"
press "$converter" Form8 清空
press "$converter" Form8 复制
expect_clipboard_file "$work/empty" "converter, clear"
xdotool key --window "$converter" ctrl+z
press "$converter" Form8 转简体                        # again
press "$converter" Form8 复制 6                       # at once
expect_clipboard_file "$work/lines.back" "converter, undo of the clear, then to simplified"
press "$converter" Form8 ×                          # hides it
wait_for 10 "× did not hide the converter" window_gone "$converter"

# 1,100,000 characters on one line, the signature box being a one-line box.
python3 -c "import sys; sys.stdout.write('头发国家发展个性签名简体中文转换' * 73334)" >"$work/line"
"$TESSLY_TEXT" traditional <"$work/line" >"$work/line.traditional"

press "$launcher" Form1 QQ签名美化
signature=$(window_titled "QQ个性签名美化工具 BY ZIZODODA")
wait_for 10 "the signature window did not take the focus" window_active "$signature"
offer_file "$work/line"
xdotool key --window "$signature" ctrl+a ctrl+v
press "$signature" Form5 复制                         # what was pasted
expect_clipboard_file "$work/line" "signature, paste"
press "$signature" Form5 转繁体
press "$signature" Form5 复制 6                       # at once
expect_clipboard_file "$work/line.traditional" "signature, to traditional then copy"
xdotool key --window "$signature" ctrl+z
press "$signature" Form5 复制
expect_clipboard_file "$work/line" "signature, undo"
press "$signature" Form5 清空
press "$signature" Form5 复制 6
expect_clipboard_file "$work/empty" "signature, clear"
xdotool key --window "$signature" ctrl+z
press "$signature" Form5 转繁体                        # again
press "$signature" Form5 复制                         # at once
expect_clipboard_file "$work/line.traditional" "signature, undo of the clear, then to traditional"

# Quit as a user would: the tool window, then the launcher.
wmctrl -i -c "$signature"
wait_for 20 "the signature window did not close" window_gone "$signature"
wmctrl -i -c "$launcher"
expect_exit "$TESSLY_PID"
rm -rf "$work"
echo "desktop: long conversions passed"
