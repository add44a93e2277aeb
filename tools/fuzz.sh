#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 30)
# from its committed seed corpus. New inputs go to a scratch folder; a crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
bash tools/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSLY_BUILD_FUZZERS=ON -DTESSLY_BUILD_TESTS=OFF -DTESSLY_WERROR=ON
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
    name=$(basename "$fuzzer")
    mkdir -p "$scratch/$name"
    echo "== $name for ${seconds}s"
    "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$scratch/" \
        "$scratch/$name" "fuzz/corpus/$name" 2>&1 | grep -E '^(stat::number_of_executed_units|==|SUMMARY|#[0-9]+ +DONE)' || true
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "FAIL: $name found a fault" >&2; exit 1; }
done
echo "fuzzers: all passed"
