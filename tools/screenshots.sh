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
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
source tests/desktop/lib.sh
TESSLY=$build/tessly
start_desktop
launcher=$(window_titled "Tessly BY ZIZODODA")
sleep 0.5
import -frame -window "$launcher" "$out/launcher.png"

# shot NAME TITLE LAUNCHER_X LAUNCHER_Y [X Y ...]: opens a tool, clicks inside it, saves it.
shot() {
    local name=$1 title=$2
    click "$launcher" "$3" "$4"
    local tool
    tool=$(window_titled "$title")
    shift 4
    while [ $# -gt 0 ]; do
        click "$tool" "$1" "$2"
        shift 2
    done
    sleep 0.4
    import -frame -window "$tool" "$out/$name.png"
    if [ "$title" = "繁体字转换器" ]; then click "$tool" 620 12; else wmctrl -i -c "$tool"; fi
    sleep 0.3
}

shot nickname "QQ网名美化工具" 321 256 69 202 100 285
shot groups "QQ分组图案设计工具" 80 255
shot profile "QQ个性资料制作" 201 256 319 284
shot symbols "QQ留言代码符号提取器" 80 315 30 77
shot couples "QQ情侣个性签名" 201 316
shot signature "QQ个性签名美化工具" 440 258 136 152
shot converter "繁体字转换器" 322 315 170 415
