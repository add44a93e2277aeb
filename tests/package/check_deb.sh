#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a built tree, unpacks it into a scratch folder and checks what a user's
# machine would get: the files, the dependencies, the desktop metadata, the manual pages, and what
# Debian's lintian says of the package.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/tessly_*.deb)
dpkg -x "$deb" "$scratch/root"

id=example.zizododa.Tessly
expected=(usr/bin/tessly usr/bin/tessly-text usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
          usr/share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 24 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
expected+=(usr/share/man/man1/tessly.1.gz usr/share/man/man1/tessly-text.1.gz
           usr/share/doc/tessly/copyright usr/share/doc/tessly/changelog.gz)
for f in "${expected[@]}"; do [ -f "$scratch/root/$f" ] || fail "missing $f"; done
[ -x "$scratch/root/usr/bin/tessly" ] && [ -x "$scratch/root/usr/bin/tessly-text" ] || fail "programs not executable"
unexpected=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | grep -v -x -F -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
file "$scratch/root/usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || fail "48 px icon size"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6svg6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n fonts-arphic-uming fonts-noto-cjk; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# OpenCC's dictionaries are compiled in: running needs neither OpenCC nor its data.
if readelf -d "$scratch/root/usr/bin/tessly" "$scratch/root/usr/bin/tessly-text" | grep -q 'NEEDED.*opencc' ||
    grep -q 'opencc' <<<"$depends"; then
    fail "the package needs OpenCC to run: $depends"
fi

desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -q '^Exec=tessly$' "$scratch/root/usr/share/applications/$id.desktop" || fail "Exec line"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata"
# One version throughout: the package's, the filter's and the changelog's latest entry.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$scratch/root/usr/bin/tessly-text" --version)" = "tessly-text (Tessly) $version" ] ||
    fail "tessly-text --version is not $version"
zcat "$scratch/root/usr/share/doc/tessly/changelog.gz" | head -n 1 | grep -q "^tessly ($version) " ||
    fail "the changelog's latest entry is not $version"

# The manual pages render without a warning, and the filter's names every operation.
for page in tessly tessly-text; do
    gz=$scratch/root/usr/share/man/man1/$page.1.gz
    mandoc -T lint -W warning "$gz" || fail "mandoc -T lint: $page.1"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings on $page.1: $warnings"
done
operations=$("$scratch/root/usr/bin/tessly-text" --help | sed -n 's/^  \([a-z]\+\) .*/\1/p')
[ -n "$operations" ] || fail "tessly-text --help lists no operation"
for operation in $operations; do
    zcat "$scratch/root/usr/share/man/man1/tessly-text.1.gz" | grep -q "^\.It Cm $operation\$" ||
        fail "tessly-text(1) does not describe $operation"
done

# lintian: no error and no warning; the info and pedantic tags left are printed.
status=0
lintian_out=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" 2>&1) ||
    status=$?
lintian_out=$(grep -v '^running with root privileges' <<<"$lintian_out" || true)
[ "$status" -eq 0 ] || fail "lintian (status $status): $lintian_out"
[ -z "$lintian_out" ] || echo "lintian: $lintian_out"
echo "package: $(basename "$deb") passed"
