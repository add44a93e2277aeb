#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing Tessly need, if any is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libqt6svg6 libxcb1-dev
    libgtest-dev libbenchmark-dev libopencc-dev libopencc-data opencc darts fortunes-zh python3
    hyperfine gettext
    fonts-arphic-uming fonts-noto-cjk fonts-dejavu-core
    xvfb xauth openbox xdotool xclip wmctrl x11-utils
    dbus at-spi2-core python3-pyatspi
    fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6
    dpkg-dev file desktop-file-utils appstream lintian mandoc man-db groff-base
    clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Tessly needs packages that are not installed. As root, run:" >&2
    echo "  apt-get update && $line" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
$line
