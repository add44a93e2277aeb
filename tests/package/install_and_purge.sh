#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release .deb as a user gets it (README's install commands): installed with apt-get, the
# filter run from PATH, the menu entry, icons and manual pages where the desktop and man look for
# them; then purged, leaving no file of it behind. It changes the system, so CI runs it (as root)
# and the default test command does not.
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "installing a package needs root"
if dpkg-query -W -f='${Status}' tessly 2>/dev/null | grep -q 'installed'; then
    fail "tessly is already installed; this check installs and purges it, so remove it first"
fi
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -o DPkg::Lock::Timeout=300 "$@"; }

cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DTESSLY_BUILD_TESTS=OFF >/dev/null
cmake --build build-rel -j"$(nproc)"
(cd build-rel && cpack -G DEB >/dev/null)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-rel/CPackConfig.cmake)
deb=./build-rel/tessly_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

trap 'apt_get purge -y -q tessly >/dev/null 2>&1 || true' EXIT
apt_get install -y -q "$deb" >/dev/null
files=$(dpkg-query -L tessly)

# The filter from PATH, started outside the source tree with a bare environment.
cd /
[ "$(env -i PATH=/usr/bin:/bin sh -c 'command -v tessly-text')" = /usr/bin/tessly-text ] ||
    fail "tessly-text is not on PATH"
[ "$(printf '个性签名\n' | env -i PATH=/usr/bin:/bin tessly-text martian)" = '個悻签洺' ] ||
    fail "tessly-text from PATH"
[ "$(env -i PATH=/usr/bin:/bin tessly-text --version)" = "tessly-text (Tessly) $version" ] ||
    fail "tessly-text --version"
[ "$(man -w tessly-text)" = /usr/share/man/man1/tessly-text.1.gz ] || fail "man tessly-text"
[ "$(man -w tessly)" = /usr/share/man/man1/tessly.1.gz ] || fail "man tessly"

# The menu entry in the applications folder of XDG_DATA_DIRS (default /usr/local/share:/usr/share),
# starting a program on PATH, and its icon in the hicolor theme at sizes the theme lists.
id=example.zizododa.Tessly
entry=/usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$(command -v "$exec_name")" = /usr/bin/tessly ] || fail "Exec=$exec_name is not on PATH"
grep -q '^Categories=.*Utility;' "$entry" || fail "desktop entry outside the Utilities menu"
icon=$(sed -n 's/^Icon=//p' "$entry")
theme=/usr/share/icons/hicolor
directories=$(sed -n 's/^Directories=//p' "$theme/index.theme" | tr ',' '\n')
for dir in 16x16/apps 24x24/apps 32x32/apps 48x48/apps 64x64/apps 128x128/apps 256x256/apps; do
    [ -f "$theme/$dir/$icon.png" ] || fail "no $theme/$dir/$icon.png"
    grep -qx "$dir" <<<"$directories" || fail "$dir is not a folder of the hicolor theme"
done
[ -f "$theme/scalable/apps/$icon.svg" ] || fail "no scalable icon"
grep -qx scalable/apps <<<"$directories" || fail "scalable/apps is not a folder of the hicolor theme"

apt_get purge -y -q tessly >/dev/null
trap - EXIT
! dpkg-query -W tessly >/dev/null 2>&1 || fail "dpkg still knows tessly: $(dpkg -s tessly | head -n 3)"
while read -r path; do
    [ -n "$path" ] && [ "$path" != /. ] || continue
    if [ -d "$path" ]; then
        # A folder may stay if another package owns it or it holds what is not ours.
        dpkg-query -S "$path" >/dev/null 2>&1 || [ -n "$(ls -A "$path")" ] ||
            fail "empty folder left behind: $path"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "left behind: $path"
    fi
done <<<"$files"
left=$(find /usr /etc /opt /var/lib /var/cache \( -iname '*tessly*' -o -iname "*$id*" \) -print 2>/dev/null)
[ -z "$left" ] || fail "left behind: $left"
echo "install and purge: $(basename "$deb") passed"
