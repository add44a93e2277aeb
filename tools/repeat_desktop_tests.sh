#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs desktop tests again and again, as ctest runs them, to show they hold (for example while
# `stress-ng --cpu 2` keeps the machine busy):
#   bash tools/repeat_desktop_tests.sh BUILD-DIR RUNS TEST...   (TEST: a name in tests/desktop/)
# Prints each failure's message and, per test, how many runs passed; keeps failed runs' traces.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
runs=$2
shift 2
export TESSLY=$build/tessly TESSLY_TEXT=$build/tessly-text X_PROBE=$build/tests/x_probe
export CONTROL_POINTS=$build/tests/control_points
export QT_QPA_PLATFORM=xcb
traces=$(mktemp -d)
for test in "$@"; do
    passed=0 longest=0
    for run in $(seq "$runs"); do
        command=(xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -x "tests/desktop/$test.sh")
        [ "$test" = no_display ] && command=(bash -x "tests/desktop/$test.sh")
        start=$(date +%s%3N)
        if timeout 300 "${command[@]}" >"$traces/$test.$run" 2>&1; then
            passed=$((passed + 1))
            rm "$traces/$test.$run"
        else
            echo "$test, run $run: $(grep FAIL "$traces/$test.$run" | tail -n 1) ($traces/$test.$run)"
        fi
        took=$(($(date +%s%3N) - start))
        [ "$took" -gt "$longest" ] && longest=$took
    done
    echo "$test: $passed of $runs passed (longest run ${longest} ms)"
done
