#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes README's screenshots: the real program on Xvfb with openbox, each tool opened from the
# launcher by a click and shown after a few clicks of its own. Usage: tools/screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
TESSLY=$build/tessly
CONTROL_POINTS=$build/tests/control_points
X_PROBE=$build/tests/x_probe
source tests/desktop/lib.sh
start_desktop
launcher=$(window_titled "Tessly BY ZIZODODA")
sleep 0.5
import -frame -window "$launcher" "$out/launcher.png"

# shot NAME TITLE FORM LAUNCHER-BUTTON [CONTROL ...]: opens a tool, clicks its controls, saves it.
shot() {
    local name=$1 title=$2 form=$3
    press "$launcher" Form1 "$4"
    local tool
    tool=$(window_titled "$title")
    shift 4
    for control in "$@"; do press "$tool" "$form" "$control"; done
    # The pointer off the buttons, so that none shows hovered.
    xdotool mousemove --window "$tool" 2 2
    sleep 0.4
    import -frame -window "$tool" "$out/$name.png"
    if [ "$form" = Form8 ]; then press "$tool" Form8 ×; else wmctrl -i -c "$tool"; fi
    sleep 0.3
}

shot nickname "QQ网名美化工具" Form4 QQ网名美化 开始生成 网名样式2
shot groups "QQ分组图案设计工具" Form2 QQ分组设计
shot profile "QQ个性资料制作" Form3 QQ个性资料 真的爱你
shot symbols "QQ留言代码符号提取器" Form6 QQ留言符号 雪花
shot couples "QQ情侣个性签名" Form7 QQ情侣签名
shot signature "QQ个性签名美化工具" Form5 QQ签名美化 加符号
shot converter "繁体字转换器" Form8 繁体字转换 转繁体

# A button under the pointer just after its click: the face lit and the sign that the copy happened.
press "$launcher" Form1 QQ网名美化
tool=$(window_titled "QQ网名美化工具")
press "$tool" Form4 开始生成
press "$tool" Form4 复制全部
sleep 0.3
import -frame -window "$tool" "$out/buttons.png"
wmctrl -i -c "$tool"
