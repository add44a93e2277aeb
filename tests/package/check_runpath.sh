#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs, as built and as installed, carry no run path that sends the loader to the working
# folder (an empty entry) or to a folder relative to the program, and a library planted in the
# working folder under the name of each library they need is not loaded.
# Usage: check_runpath.sh BUILD-DIR C++-COMPILER
set -euo pipefail
build=$(realpath "$1")
compiler=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
unset LD_LIBRARY_PATH LD_PRELOAD

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
programs=("$build/tessly" "$build/tessly-text" "$scratch/usr/bin/tessly" "$scratch/usr/bin/tessly-text")

for program in "${programs[@]}"; do
    runpaths=$(readelf -d "$program" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    while read -r path; do
        [ -n "$path" ] || continue
        [[ ":$path:" != *::* ]] || fail "$program: empty run-path entry in [$path]"
        IFS=: read -ra entries <<<"$path"
        for entry in "${entries[@]}"; do
            [[ $entry == /* ]] || fail "$program: relative run-path entry '$entry' in [$path]"
        done
    done <<<"$runpaths"
done

# A stand-in that leaves a mark in the working folder if the loader ever runs it.
cat >"$scratch/planted.cpp" <<'EOF'
#include <cstdio>
__attribute__((constructor)) static void planted() {
    if (std::FILE* mark = std::fopen("planted-library-ran", "w"))
        std::fclose(mark);
}
EOF
"$compiler" -shared -fPIC -o "$scratch/planted.so" "$scratch/planted.cpp"
work=$scratch/work
mkdir "$work"
for program in "${programs[@]}"; do
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
        cp "$scratch/planted.so" "$work/$library"
    done
done
cd "$work"
for program in "${programs[@]}"; do
    # Where the loader finds each library, without running the program: "NAME => PATH (ADDRESS)",
    # or "PATH (ADDRESS)" for one named by path, which a library found through an empty run-path
    # entry is too.
    while read -r name arrow found _; do
        [ "$arrow" = "=>" ] || found=$name
        [ "$found" != not ] || fail "$program: $name not found"
        resolved=$(realpath -e -- "$found" 2>/dev/null) || continue
        [[ $resolved != "$work"/* ]] || fail "$program loads $name from the working folder"
    done < <(LD_TRACE_LOADED_OBJECTS=1 "$program")
done
for program in "$build/tessly-text" "$scratch/usr/bin/tessly-text"; do
    [ "$(printf '个性签名\n' | "$program" martian)" = '個悻签洺' ] || fail "$program beside the planted libraries"
done
[ ! -e planted-library-ran ] || fail "a library planted in the working folder ran"
echo "run paths: passed"
